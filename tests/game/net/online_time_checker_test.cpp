/*
 * Checks the countdown of the allowed play time and the notices it raises. A test hands the
 * remaining seconds to OnlineTimeCheckerMgr, lets one-second frames pass with Play and reads the
 * notice through Notice. The same page serves as the reminder, which can be closed, and as the
 * rest notice at zero, which cannot and is followed by the end of the game.
 */
#include "engine/scene/scene.h"
#include "game/net/anti_addiction_confirm_page.h"
#include "game/net/online_time_checker_mgr.h"
#include "game/ui/pages/i18n/i18n.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

class OnlineTimeCheckerTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        sources[AntiAddictionConfirmPage::kPageName] =
            R"(<Object name="P"><RectTransform/><RootModelView/><AntiAddictionConfirmPage/></Object>)";
        // A short text with one placeholder lets the tests compare the minutes exactly.
        Zarn::I18N::LoadLanguage(R"({"UnderageGameTimeTip": "{0} min left"})");
    }
    void TearDown() override {
        // The null dictionary takes the test's text out of the shared language state.
        Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>());
        PageTest::TearDown();
    }
    // Gives null when the page does not exist, so the tests assert On before they use it.
    static AntiAddictionConfirmPage* Notice() {
        return dynamic_cast<AntiAddictionConfirmPage*>(PageMgr::GetExistedPage(AntiAddictionConfirmPage::kPageName));
    }
    /// Runs whole seconds of play.
    void Play(int seconds) { Frames(seconds, 1.0); }
};

TEST_F(OnlineTimeCheckerTest, TheReminderComesOnceAtTenMinutesAndCanBeClosed) {
    Zarn::OnlineTimeCheckerMgr::InstAC()->UpdateOnlineTime(900.0f);
    // 900 - 299 leaves 601 seconds, just above the mark of 600. Two more leave 599, which is shown
    // rounded up as 10 minutes.
    Play(299);
    EXPECT_FALSE(On(AntiAddictionConfirmPage::kPageName)) << "more than ten minutes left";
    Play(2);
    ASSERT_TRUE(On(AntiAddictionConfirmPage::kPageName));
    EXPECT_TRUE(Notice()->Cancelable());
    EXPECT_TRUE(Notice()->CloseVisible());
    EXPECT_EQ(Notice()->Message(), "10 min left");
    Notice()->ClickClose();
    Play(1);
    EXPECT_FALSE(On(AntiAddictionConfirmPage::kPageName));
    Play(60);
    EXPECT_FALSE(On(AntiAddictionConfirmPage::kPageName)) << "the reminder shows once";
    EXPECT_FALSE(engine->IsQuitting());
}

TEST_F(OnlineTimeCheckerTest, AtZeroTheRestNoticeCannotBeClosedAndTheGameEndsFiveSecondsLater) {
    // Thirty seconds left: the reminder at once, with one minute.
    Zarn::OnlineTimeCheckerMgr::InstAC()->UpdateOnlineTime(30.0f);
    // The 29 seconds left are rounded up to one minute.
    Play(1);
    ASSERT_TRUE(On(AntiAddictionConfirmPage::kPageName));
    EXPECT_EQ(Notice()->Message(), "1 min left");
    Notice()->OnTapCenterBtn();
    // 31 seconds have now been played, so the allowed 30 are used up.
    Play(30);
    ASSERT_TRUE(On(AntiAddictionConfirmPage::kPageName));
    EXPECT_FALSE(Notice()->Cancelable());
    EXPECT_FALSE(Notice()->CloseVisible());
    Notice()->ClickClose();
    Play(1);
    EXPECT_TRUE(On(AntiAddictionConfirmPage::kPageName)) << "the rest notice stays";
    EXPECT_FALSE(engine->IsQuitting());
    // The step before this still finds the game running, within five seconds of zero; these five
    // go past that limit.
    Play(5);
    EXPECT_TRUE(engine->IsQuitting()) << "the game ends without the button";
}

TEST_F(OnlineTimeCheckerTest, NoticesWaitWhileTheTransitionSceneIsLoadedAndTheTimeRunsOn) {
    // The scene needs no content: that it is loaded under this name is what holds the notices
    // back.
    engine::SceneManager::Register("Level3", [](engine::Scene) {});
    const engine::Scene transition = engine::SceneManager::LoadScene("Level3", engine::LoadSceneMode::Additive);
    Zarn::OnlineTimeCheckerMgr::InstAC()->UpdateOnlineTime(700.0f);
    // The ten-minute mark passes after 100 of these seconds, while the scene is loaded.
    Play(200);
    EXPECT_FALSE(On(AntiAddictionConfirmPage::kPageName));
    engine::SceneManager::UnloadScene(transition);
    engine::SceneManager::Unregister("Level3");
    Play(1);
    ASSERT_TRUE(On(AntiAddictionConfirmPage::kPageName));
    // 700 - 201 leaves 499 seconds, which round up to 9 minutes.
    EXPECT_EQ(Notice()->Message(), "9 min left") << "the minutes counted on during the wait";
}

} // namespace
} // namespace ZarnGUI::testing
