/*
 * Drives the flight lesson's state machine frame by frame and checks which state it reaches after
 * a given time, stick position or battle event. The fixture starts each lesson from fresh profiles
 * and tables, then tests either play it from the beginning or jump to a state with EnterState.
 * Events sent through Messenger stand in for the planes and enemies of a battle. The current state
 * is read through a static call, so it is shared by the whole process and not tied to one
 * controller object. The last test needs no lesson and checks the step labels alone.
 */
#include "engine/device/paths.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/core/base/messenger.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/tutorial/battle/td_guider.h"
#include "game/tutorial/battle/tutorial_controller.h"
#include "game/tutorial/tutorial_profile.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using State = FightTutorialState;

/// A lesson on its own object, without a battlefield: no plane or enemy is created, so what is
/// followed is the state machine and its answers to the events a battle would raise.
class TutorialControllerTest : public SceneTest {
protected:
    // Length of one simulated frame in seconds. Waits in the tests go slightly past the expected
    // moment, such as 3.1 for 3, so that a frame more or less doesn't matter.
    static constexpr double kStep = 0.05;

    // Profiles, tables, the radius gap and the stick output are global, so an earlier test could
    // leak into this one. The gap of 0.4 gives the stick lessons their scale: an output of 0.2 is
    // half way.
    void SetUp() override {
        SceneTest::SetUp();
        ProfileMgr::UnloadAll();
        CfgDataCollection::UnloadAll();
        FlightAcceleration::SetMaxRadiusGap({0.4f, 0.4f, 0.0f});
        ControlInputMgr::Instance().Output = {0.0f, 0.0f};
    }
    void TearDown() override {
        ProfileMgr::UnloadAll();
        CfgDataCollection::UnloadAll();
        SceneTest::TearDown();
    }

    // The profile has to be filled in before the component is created, because the lesson decides
    // from it whether the player is a newbie. One frame is run so that the lesson has started when
    // the caller gets it. The scene's object owns the returned controller.
    TutorialController& Start(bool newbie, bool controlPad) {
        if (!newbie)
            ProfileMgr::Get<TutorialProfile>()->CompleteStage(TutorialStage::LearnFight, 1);
        ProfileMgr::LocalUserProfile()->SetIsControlPad(controlPad);
        auto& controller = engine::GameObject::Create("Tutorial").AddComponent<TutorialController>();
        Frame(kStep);
        return controller;
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting down: 0.3 / 0.05 comes out just
    // under 6 in floating point and would otherwise run 5 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5), kStep); }
    static void Broadcast(const char* event) { Messenger<>::Broadcast(event); }
    static State Now() { return TutorialController::CurFTState(); }
    /// Holds the stick or tilt at `output` for `seconds`.
    void Hold(engine::Vector2 output, double seconds) {
        // The output goes back to zero without running a frame. Two calls in a row therefore look
        // like one unbroken hold to the lesson, and a test that wants a break must run a frame
        // between them.
        ControlInputMgr::Instance().Output = output;
        Seconds(seconds);
        ControlInputMgr::Instance().Output = {0.0f, 0.0f};
    }
    /// From the replay's start through the control choice.
    void Choose() {
        Seconds(3.1);
        ASSERT_EQ(Now(), State::b01_ChooseControl);
        // Broadcasts are answered at once: the state is checked right after them, with no frame in
        // between.
        Broadcast("SelectControlMode");
        ASSERT_EQ(Now(), State::b02_ConfirmChooseControl);
        Broadcast("ConfirmSelectControl");
    }

    // Time handed to the input's Update. It is advanced before each call, so that each update sees
    // a later moment than the last.
    double _inputTime = 1000.0;
    // The folder must be declared before the variable that takes its path. Members are destroyed
    // in reverse, so the variable is restored before the folder goes.
    testing_support::TempFolder _data;
    testing_support::ScopedEnv _dataEnv{engine::Paths::kDataDirVariable, _data.Path().string()};
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(TutorialControllerTest, ANewbieIsWelcomedAndFliesTheStickLessons) {
    TutorialController& lesson = Start(true, true);
    EXPECT_TRUE(lesson.IsNewbie);
    EXPECT_TRUE(ProfileMgr::Get<TutorialProfile>()->IsComplete(TutorialStage::LearnFight))
        << "marked at the start, so leaving early does not bring the lesson back";
    // The waits add up: with the frame run in Start, the checks fall 3.15, 7.15, 11.15 and 15.15 s
    // after the lesson began.
    const std::pair<double, State> welcome[] = {{3.1, State::a01_Welcome},
                                                {4.0, State::a02_FollowMe},
                                                {4.0, State::a03_IntroPlane},
                                                {4.0, State::b01_ChooseControl}};
    for (const auto& [seconds, state] : welcome) {
        Seconds(seconds);
        EXPECT_EQ(Now(), state);
    }
    Broadcast("ConfirmSelectControl");
    EXPECT_EQ(Now(), State::b01_ChooseControl) << "confirming before choosing does nothing";
    Broadcast("SelectControlMode");
    Broadcast("ConfirmSelectControl");
    EXPECT_EQ(Now(), State::d01_SelectControlPadMode);
    Seconds(3.1);
    ASSERT_EQ(Now(), State::d02_FlyToLeft);
    // Held for 4 s, longer than the 3.1 s that is enough at full deflection below, so it is the
    // distance and not the time that fails.
    Hold({-0.2f, 0.0f}, 4.0);
    EXPECT_EQ(Now(), State::d02_FlyToLeft) << "half way is not far enough";
    Hold({-0.4f, 0.0f}, 3.1);
    EXPECT_EQ(Now(), State::d03_FlyToRight);
    Hold({0.4f, 0.0f}, 3.1);
    EXPECT_EQ(Now(), State::d04_FlyUpOrDown);
    // One vertical direction is enough to finish this step; the stick isn't moved up as well.
    Hold({0.0f, -0.4f}, 3.1);
    ASSERT_EQ(Now(), State::d05_FlyComplete);
    lesson.OnTapContinue();
    EXPECT_EQ(Now(), State::e01_IntroRoll);
    // The wait is longer than those 3 s, so a timer left over from the previous state would have
    // fired by now and moved the lesson on.
    Seconds(3.5);
    EXPECT_EQ(Now(), State::e01_IntroRoll) << "the tap cancelled the flight lesson's own 3 s";
}

TEST_F(TutorialControllerTest, AReplayStartsAtTheControlChoiceAndTiltNeedsAnUnbrokenHold) {
    TutorialController& lesson = Start(false, false);
    EXPECT_FALSE(lesson.IsNewbie);
    EXPECT_EQ(Now(), State::a00_Init) << "no welcome for a replay";
    Choose();
    EXPECT_EQ(Now(), State::c01_SelectGravityMode);
    Seconds(3.1);
    ASSERT_EQ(Now(), State::c02_Calibrate);
    Broadcast("Recalibrate");
    Seconds(0.5);
    Broadcast("Recalibrate");
    // This is 1.3 s after the first calibration but only 0.8 s after the second. The next 0.3 s
    // brings the second to 1.1 s and completes it.
    Seconds(0.8);
    EXPECT_EQ(Now(), State::c02_Calibrate) << "a new calibration restarts the second";
    Seconds(0.3);
    EXPECT_EQ(Now(), State::c03_CalibrateComplete);
    Seconds(5.1);
    ASSERT_EQ(Now(), State::c04_LeftTilt);
    Hold({-0.1f, 0.0f}, 1.9);
    // This frame sees a zero output and breaks the hold. Without it the two holds would count as
    // 3.8 s and pass.
    Frame(kStep);
    Hold({-0.1f, 0.0f}, 1.9);
    EXPECT_EQ(Now(), State::c04_LeftTilt) << "a frame's break starts the 2 s again";
    // No frame has run since the last hold, so this one continues it: 1.9 + 0.3 = 2.2 s unbroken,
    // past the 2 s needed.
    Hold({-0.1f, 0.0f}, 0.3);
    EXPECT_EQ(Now(), State::c05_RightTilt);
    Hold({0.1f, 0.0f}, 2.1);
    EXPECT_EQ(Now(), State::e01_IntroRoll) << "the tilt path skips the stick's closing state";
    EXPECT_FALSE(lesson.EverEntered(State::d05_FlyComplete));
}

TEST_F(TutorialControllerTest, ManoeuvresOpenAsTheyAreTaughtAndCompleteFourSecondsAfterTheFirst) {
    TutorialController& lesson = Start(false, true);
    EXPECT_FALSE(TutorialController::IsAerobaticOpen(AerobaticType::RollLeft));
    lesson.EnterState(State::e02_LeftRoll);
    EXPECT_TRUE(TutorialController::IsAerobaticOpen(AerobaticType::RollLeft));
    EXPECT_FALSE(TutorialController::IsAerobaticOpen(AerobaticType::Climbout));
    Messenger<AerobaticType, bool>::Broadcast("StartAerobatic", AerobaticType::RollRight, false);
    Seconds(4.5);
    EXPECT_EQ(Now(), State::e02_LeftRoll) << "the wrong way round does nothing";
    Messenger<AerobaticType, bool>::Broadcast("StartAerobatic", AerobaticType::RollLeft, true);
    // The check comes 4.1 s after the first roll but only 2.1 s after this second one, so a timer
    // restarted by the repeat would still be running.
    Seconds(2.0);
    Messenger<AerobaticType, bool>::Broadcast("StartAerobatic", AerobaticType::RollLeft, true);
    Seconds(2.1);
    EXPECT_EQ(Now(), State::e03_RightRoll) << "the second roll did not postpone the completion";

    lesson.EnterState(State::e07_FireMissile);
    // A cannon shot must not finish the missile step. The 4.5 s wait is longer than the 4.1 s that
    // is enough after the right weapon.
    Messenger<std::string>::Broadcast("PlayerFireCannon", std::string("C1"));
    Seconds(4.5);
    EXPECT_EQ(Now(), State::e07_FireMissile);
    Messenger<std::string>::Broadcast("PlayerFireMissile", std::string("M1"));
    Seconds(4.1);
    EXPECT_EQ(Now(), State::e08_FireCannon);

    EXPECT_FALSE(TutorialController::ForbidControl());
    engine::Input::Main().InjectKeyDown("Space");
    // An injected key takes effect through Update, so that comes before the frame in which the
    // lesson looks for it. The key is released afterwards so that it doesn't stay down for later
    // tests.
    engine::Input::Main().Update(static_cast<float>(_inputTime += kStep));
    Frame(kStep);
    engine::Input::Main().InjectKeyUp("Space");
    engine::Input::Main().Update(static_cast<float>(_inputTime += kStep));
    EXPECT_EQ(Now(), State::e10_ResetPlayerPos) << "space skips ahead to the combat";
    EXPECT_TRUE(TutorialController::ForbidControl());
    EXPECT_FALSE(TutorialController::IsAerobaticOpen(AerobaticType::RollLeft)) << "closed again for the combat";
    EXPECT_FALSE(TutorialController::ForbidEnterMission());
}

TEST_F(TutorialControllerTest, AnEnemyDownedEarlyIsRememberedAndTheLessonGoesOn) {
    TutorialController& lesson = Start(false, true);
    lesson.EnterState(State::e12_CreateNPC);
    Seconds(1.0);
    // No enemy exists here; the event alone reports the kill. It comes before the weapon lesson,
    // which must still know of it two states later.
    Broadcast("AIDestroy");
    Seconds(1.1);
    EXPECT_EQ(Now(), State::e13_AutoLock) << "the kill shortened the state to a second";
    Seconds(4.1);
    ASSERT_EQ(Now(), State::e14_ShowWeapon);
    // Compare the next test, where the same state holds for 20 s without a kill. Here 1.1 s is
    // enough because the kill is already known.
    Seconds(1.1);
    EXPECT_EQ(Now(), State::e15_DestroyEnemyComplete) << "the weapon lesson does not wait for a second kill";
    Seconds(4.6);
    EXPECT_EQ(Now(), State::e16_ComeBackToHangar);
    Seconds(30.0);
    EXPECT_EQ(Now(), State::e16_ComeBackToHangar) << "only the button leaves";
}

TEST_F(TutorialControllerTest, TheWeaponLessonWaitsForTheKill) {
    TutorialController& lesson = Start(false, true);
    lesson.EnterState(State::e14_ShowWeapon);
    Seconds(20.0);
    EXPECT_EQ(Now(), State::e14_ShowWeapon);
    Broadcast("AIDestroy");
    Seconds(1.1);
    EXPECT_EQ(Now(), State::e15_DestroyEnemyComplete);
}

TEST(TutorialAnalyticsTest, LabelsFollowTheControlChoice) {
    // The flag tells whether the virtual stick was chosen, and the same state gets a different
    // label for each choice. The texts are compared by content, while a state without a label
    // gives a null pointer, as e13_AutoLock does.
    EXPECT_STREQ(TDGuider::StepLabel(State::b02_ConfirmChooseControl, true), "02.选择虚拟摇杆点确定");
    EXPECT_STREQ(TDGuider::StepLabel(State::b02_ConfirmChooseControl, false), "06.选择重力感应");
    EXPECT_STREQ(TDGuider::StepLabel(State::e16_ComeBackToHangar, false), "17.回到机库");
    EXPECT_EQ(TDGuider::StepLabel(State::e13_AutoLock, false), nullptr);
    EXPECT_EQ(TutorialController::CurFTState(), State::a00_Init) << "no lesson, no state";
}

} // namespace
} // namespace Zarn
