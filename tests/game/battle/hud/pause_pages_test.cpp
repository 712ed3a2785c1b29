/*
 * Drives the pause, control and calibration pop-ups through their click handlers and checks what
 * reaches the battle: messages, the sound switch and whether game time runs. The fixture's
 * listeners log messages in the order they arrive, along with the pause state at that moment, so a
 * test can check order as well as content. Pages lead to one another, so tests start at the pause
 * menu and pick up the next page from PageMgr. Time, tilt calibration and the messenger are shared
 * beyond a test, so TearDown resets them.
 */
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/hud/pause/pop_page_calibrate_page.h"
#include "game/battle/hud/pause/pop_page_control_page.h"
#include "game/battle/hud/pause/pop_page_pause_page.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ZarnGUI {
namespace {

/// The battle's pop-up pages over an offline battle, with what they tell the battle recorded.
class PausePagesTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        SignIn(7);
        for (const char* name : {"PopPage_PausePage", "PopPage_ControlPage", "PopPage_CalibratePage"})
            AddPage(name, name);
        // The callback is kept in a member because TearDown has to hand the same one to
        // RemoveListener.
        Zarn::Messenger<bool>::AddListener("TurnInGameAudio", audio);
        for (const char* event : {"Surrender", "SelectControlMode", "ConfirmSelectControl", "Recalibrate"})
            Zarn::Messenger<>::AddListener(event, Recorder(event));
        Zarn::FlightAcceleration::Reset();
    }
    void TearDown() override {
        Zarn::Messenger<bool>::RemoveListener("TurnInGameAudio", audio);
        // The recorders capture this fixture, so they must be gone from the messenger before it is
        // destroyed.
        for (auto& [event, callback] : _recorders)
            Zarn::Messenger<>::RemoveListener(event, callback);
        // A test may end with a pop-up still open and time stopped. Resuming here keeps the pause
        // from reaching the next test.
        Zarn::TimeEx::ResumeTime();
        engine::Input::Main().SetAccelerationReading({0.0f, 0.0f, -1.0f});
        Zarn::FlightAcceleration::Reset();
        SpendingFixture::TearDown();
    }
    // The lambda copies the event name: callers pass a char pointer, so the string behind the
    // reference is a temporary that dies when the call ends.
    Zarn::Messenger<>::Callback Recorder(const std::string& event) {
        Zarn::Messenger<>::Callback callback = [this, event] {
            events.push_back(event);
            // Pushed together with the event, so pausedAt[i] belongs to events[i].
            pausedAt.push_back(Zarn::TimeEx::IsPaused());
        };
        _recorders.emplace_back(event, callback);
        return callback;
    }
    template <typename Page>
    static Page* Show(const char* name) {
        return dynamic_cast<Page*>(PageMgr::ShowPopPage(name));
    }

    std::vector<bool> sound;
    std::vector<std::string> events;
    /// Whether game time was paused as each event went out.
    std::vector<bool> pausedAt;
    const Zarn::Messenger<bool>::Callback audio = [this](bool on) { sound.push_back(on); };

private:
    std::vector<std::pair<std::string, Zarn::Messenger<>::Callback>> _recorders;
};

TEST_F(PausePagesTest, OfflineThePauseMenuStopsTheBattleAndSurrenderGoesOutOnceTimeRuns) {
    PopPage_PausePage* page = Show<PopPage_PausePage>("PopPage_PausePage");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Zarn::TimeEx::IsPaused());
    EXPECT_EQ(sound, std::vector<bool>{false}) << "muted while the menu shows";
    EXPECT_TRUE(page->ExitButtonVisible());
    EXPECT_FALSE(page->ExitWatch());

    page->Click_Resume();
    EXPECT_FALSE(Zarn::TimeEx::IsPaused());
    EXPECT_EQ(sound, (std::vector<bool>{false, true}));
    EXPECT_FALSE(page->Shown);

    page = Show<PopPage_PausePage>("PopPage_PausePage");
    page->Click_Surrender();
    // Comparing the whole list also shows that the earlier Resume sent none of the recorded
    // messages.
    ASSERT_EQ(events, std::vector<std::string>{"Surrender"});
    EXPECT_FALSE(pausedAt[0]) << "the mode controller ends the battle with time running";
}

TEST_F(PausePagesTest, RecalibrationIsOfferedOnlyToTiltAndTheSettingsLeadToTheControlPage) {
    Zarn::ProfileMgr::LocalUserProfile()->SetIsControlPad(true);
    PopPage_PausePage* page = Show<PopPage_PausePage>("PopPage_PausePage");
    EXPECT_TRUE(page->IsControlPad());
    page->ClickRecalibrate();
    EXPECT_FALSE(PageMgr::IsPageActive("PopPage_CalibratePage")) << "nothing to calibrate with the stick";
    EXPECT_TRUE(page->Shown);

    page->Click_Setting();
    EXPECT_FALSE(page->Shown);
    // Click_Setting has already opened the page, so it is looked up here and not shown a second
    // time.
    auto* control = dynamic_cast<PopPage_ControlPage*>(PageMgr::GetExistedPage("PopPage_ControlPage"));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->Shown);
    EXPECT_TRUE(control->IsControlPad());
    EXPECT_FALSE(control->IsGravity());
    control->ClickBack();
    EXPECT_TRUE(page->Shown) << "back to the pause menu";
}

TEST_F(PausePagesTest, TheControlPageStoresTheChoiceOnceAndConfirmingResumesTheBattle) {
    Zarn::ProfileMgr::LocalUserProfile()->SetIsControlPad(false);
    Show<PopPage_PausePage>("PopPage_PausePage")->Click_Setting();
    auto* page = dynamic_cast<PopPage_ControlPage*>(PageMgr::GetExistedPage("PopPage_ControlPage"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Zarn::TimeEx::IsPaused());

    // The profile starts on tilt, so the first click changes the mode and sends the message. The
    // second finds the stick already chosen and must stay silent.
    page->ClickControlPad();
    page->ClickControlPad();
    EXPECT_TRUE(Zarn::ProfileMgr::LocalUserProfile()->IsControlPad());
    EXPECT_TRUE(Zarn::ProfileMgr::LocalSettings()->IsControlPad()) << "the editor's mode follows";
    EXPECT_EQ(events, std::vector<std::string>{"SelectControlMode"}) << "chosen twice, told once";

    page->ClickInvertY();
    EXPECT_TRUE(Zarn::ProfileMgr::LocalUserProfile()->IsRevertY());

    // Drops the mute logged when the pause menu opened, leaving just what confirming sends.
    sound.clear();
    // The pause menu stopped time and sound but is no longer up to restore them, so confirming has
    // to do both.
    page->ClickConfirm();
    EXPECT_FALSE(page->Shown);
    EXPECT_FALSE(Zarn::TimeEx::IsPaused()) << "the battle must not stay paused with no menu up";
    EXPECT_EQ(sound, std::vector<bool>{true}) << "nor muted";
    EXPECT_EQ(events.back(), "ConfirmSelectControl");
}

TEST_F(PausePagesTest, CalibrationCountsDownInRealTimeWhilePausedAndTakesTheHoldAsLevel) {
    Zarn::ProfileMgr::LocalUserProfile()->SetIsControlPad(false);
    // The device is held tilted before calibration starts. This reading is the one that should
    // count as level afterwards.
    engine::Input::Main().SetAccelerationReading({0.0f, -0.5f, -0.8f});
    Show<PopPage_PausePage>("PopPage_PausePage")->ClickRecalibrate();
    auto* page = dynamic_cast<PopPage_CalibratePage*>(PageMgr::GetExistedPage("PopPage_CalibratePage"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Zarn::TimeEx::IsPaused()) << "offline the battle waits";

    std::vector<int> shown;
    double elapsed = 0.0;
    // The limit of 7 seconds lies above the 5 the countdown takes, so a countdown that stalls
    // fails the checks below instead of looping forever.
    while (page->Timing() && elapsed < 7.0) {
        Frame(0.1);
        elapsed += 0.1;
        // Notes a number when it changes, so some fifty frames of 0.1 seconds shrink to the six
        // values expected below.
        if (shown.empty() || shown.back() != page->CalibrateTime())
            shown.push_back(page->CalibrateTime());
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_NEAR(elapsed, 5.0, 0.25) << "within the frames of showing and hiding";
    EXPECT_EQ(events, std::vector<std::string>{"Recalibrate"});
    EXPECT_FALSE(Zarn::TimeEx::IsPaused());
    EXPECT_FALSE(page->Shown);
    // Feeding in the same reading as above must now give almost no acceleration, which shows that
    // the hold was stored and not merely that the message went out.
    EXPECT_LT(Zarn::FlightAcceleration::getFighterAcceleration({0.0f, -0.5f, -0.8f}).Magnitude(), 1e-3f)
        << "the way the device is held now reads as level";

    // Accepting early calibrates on the next frame.
    Show<PopPage_PausePage>("PopPage_PausePage")->ClickRecalibrate();
    // The pointer from the first run is used again, which relies on PageMgr reopening the same
    // page object.
    page->OnTapAcceptNow();
    // One frame of 0.02 seconds is far too short for the countdown, so the second message can come
    // only from accepting early.
    Frame(0.02);
    EXPECT_FALSE(page->Timing());
    EXPECT_EQ(events.size(), 2u);
}

} // namespace
} // namespace ZarnGUI
