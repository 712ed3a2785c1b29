/*
 * Flies a player plane through its aerobatic manoeuvres and checks where the plane, its model and
 * the camera end up. A command to FightOperateController starts a manoeuvre, which then advances
 * frame by frame: IsAerobatic covers the main part and AerobaticLastStep the settling after it, so
 * it is over only when both are false. Tests that fly a plane run one frame after creating it,
 * before the first command. Two tests use no plane and call the motion formulas directly, with
 * frame sizes that do not divide the total time.
 */
#include "flight_fixture.h"

#include "engine/math/mathf.h"
#include "game/battle/flight/aerobatics/aerobatic_flip_flop.h"
#include "game/battle/flight/aerobatics_utils.h"
#include "game/battle/flight/fight_operate_controller.h"

#include "game/core/base/messenger.h"

#include <functional>
#include <gtest/gtest.h>

namespace Zarn::testing_flight {

class AerobaticsTest : public FlightTest {
protected:
    /// Runs the current manoeuvre until the plane is back in normal flight; the seconds it took.
    double RunOut(PlayerControl5& control, const std::function<void()>& each = {}) {
        double elapsed = 0.0;
        // Both flags are needed, since normal flight may resume while the last step is still
        // settling. The limit of 12 s lets a manoeuvre that never ends fail a later check instead
        // of hanging the test.
        while ((control.IsAerobatic || control.AerobaticLastStep()) && elapsed < 12.0) {
            Frame();
            elapsed += kFrame;
            // The callback runs after the frame, so it also sees the state in which the manoeuvre
            // has just ended.
            if (each)
                each();
        }
        return elapsed;
    }
};

TEST_F(AerobaticsTest, CommandsStartAManoeuvreOnlyWhenThePlaneIsFree) {
    PlayerPlaneAction& plane = MakePlane();
    PlayerControl5& control = Control(plane);
    Frame();

    plane.GetComponent<PlayerAutoPilot>()->StartAutoPiloting();
    FightOperateController::Instance().HoriRollLeft();
    EXPECT_FALSE(control.IsAerobatic) << "not while on autopilot";
    plane.GetComponent<PlayerAutoPilot>()->EndAutoPiloting();

    // The roll refused on autopilot must be dropped and not kept for later, or it would run now in
    // place of the climb-out.
    FightOperateController::Instance().Climbout(false);
    EXPECT_TRUE(control.IsAerobatic);
    EXPECT_EQ(control.GetAerobaticType(), AerobaticType::Climbout);
    FightOperateController::Instance().BackRoll(true);
    EXPECT_EQ(control.GetAerobaticType(), AerobaticType::Climbout) << "refused in the main part";

    for (int i = 0; i < 400 && (control.IsAerobatic || control.AerobaticLastStep()); ++i)
        Frame();
    EXPECT_FALSE(control.IsAerobatic) << "the climb-out hands control back";
}

TEST_F(AerobaticsTest, AClimbOutPitchesExactlySeventyDegreesAndAlwaysBringsTheCameraBack) {
    PlayerPlaneAction& plane = MakePlane();
    PlayerControl5& control = Control(plane);
    ExecuteOrder& order = *plane.GetComponent<ExecuteOrder>();
    Frame();
    // The heading is taken before the command, so the climb is measured against level flight.
    const engine::Vector3 level = plane.GetTransform().Forward();
    FightOperateController::Instance().Climbout(false);
    Frame();
    EXPECT_EQ(order.CameraOffset().GetParent(), nullptr) << "the camera stays behind while the nose comes up";

    float steepest = 0.0f;
    double elapsed = 0.0;
    while ((control.IsAerobatic || control.AerobaticLastStep()) && elapsed < 10.0) {
        Frame();
        elapsed += kFrame;
        // The largest angle over the whole manoeuvre is kept, because the angle at the end alone
        // would not show how far the nose came up.
        steepest = std::max(steepest, engine::Vector3::Angle(level, plane.GetTransform().Forward()));
    }
    // The tolerance works both ways: a climb that stops short fails, and so does a frame that
    // carries the nose past 70 degrees.
    EXPECT_NEAR(steepest, 70.0f, 0.05f);
    EXPECT_FALSE(control.IsAerobatic) << "ended within " << elapsed << " s";
    EXPECT_FALSE(control.AerobaticLastStep());
    EXPECT_EQ(order.CameraOffset().GetParent(), &plane.GetTransform()) << "the camera rides on the plane again";
    EXPECT_LT(order.CameraOffset().GetLocalPosition().Magnitude(), 0.5f);
    // DeltaAngle is needed because a tiny downward tilt can read as nearly 360 degrees, which a
    // plain comparison with 0 would reject.
    EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(order.CameraOffset().GetLocalEulerAngles().x, 0.0f)), 0.05f);
}

TEST_F(AerobaticsTest, AFlipFlopTurnsThePlaneAroundRightWayUpAndBringsTheCameraHome) {
    PlayerPlaneAction& plane = MakePlane();
    PlayerControl5& control = Control(plane);
    ExecuteOrder& order = *plane.GetComponent<ExecuteOrder>();
    Frame();
    int endings = 0, ends = 0;
    Messenger<AerobaticType, float>::Callback ending = [&](AerobaticType, float) { ++endings; };
    Messenger<>::Callback end = [&] { ++ends; };
    // Despite its name, this message is also sent when a flip-flop ends, so exactly one is
    // expected here.
    Messenger<AerobaticType, float>::AddListener("EndingAeroHorizRoll", ending);
    Messenger<>::AddListener("EndAero", end);

    const engine::Vector3 forward = plane.GetTransform().Forward();
    FightOperateController::Instance().BackRoll(true);
    Frame();
    EXPECT_EQ(order.CameraOffset().GetParent(), nullptr) << "the camera swings free during the loop";
    bool handedBack = false;
    float farthest = 0.0f;
    const double elapsed = RunOut(control, [&] {
        // The camera moves back along negative z, so the minimum holds its farthest point.
        farthest = std::min(farthest, order.CameraAero().GetLocalPosition().z);
        // The checks run once, on the first frame after the main part, because the heading must
        // already be right when control returns and not only after the last step.
        if (!control.IsAerobatic && !handedBack) {
            handedBack = true;
            // Normal flight resumes heading back the way it came, the right way up.
            EXPECT_LT(engine::Vector3::Dot(plane.GetTransform().Forward(), forward), -0.95f);
            EXPECT_GT(plane.GetTransform().Up().y, 0.95f);
            EXPECT_LT(engine::Vector3::Angle(engine::Vector3::Forward(),
                                             order.AeroRotate().GetLocalRotation() * engine::Vector3::Forward()),
                      1.0f)
                << "the pitch beyond the half loop is levelled again";
        }
    });
    Messenger<AerobaticType, float>::RemoveListener("EndingAeroHorizRoll", ending);
    Messenger<>::RemoveListener("EndAero", end);
    // Without this check a manoeuvre that never left its main part would skip the checks in the
    // callback unnoticed.
    EXPECT_TRUE(handedBack);
    EXPECT_FALSE(control.AerobaticLastStep()) << "over within " << elapsed << " s";
    EXPECT_LT(farthest, -16.0f) << "the camera pulled back during the loop";
    EXPECT_EQ(order.CameraOffset().GetParent(), &plane.GetTransform());
    EXPECT_LT(order.CameraAero().GetLocalPosition().Magnitude(), 0.01f);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AerobaticsTest, FlipFlopProfilesReachTheirTotalsExactlyWhateverTheFrames) {
    // The half loop: 188 degrees over steps 1 and 2 along the trapezoid profile.
    EXPECT_FLOAT_EQ(AerobaticFlipFlop::planeStep1And2XRot(188.0f, 1.2f, 1.2f), 188.0f);
    // Five seconds lie far beyond the 1.2 s of the two steps, so the profile must hold its total
    // and not run on.
    EXPECT_FLOAT_EQ(AerobaticFlipFlop::planeStep1And2XRot(188.0f, 1.2f, 5.0f), 188.0f);
    EXPECT_NEAR(AerobaticFlipFlop::planeStep1And2XRot(188.0f, 1.2f, 0.6f), 94.0f, 1e-3f) << "symmetric";
    float last = 0.0f;
    // The rotation may only grow, as a drop between two samples would make the nose dip back in
    // the middle of the loop.
    for (float t = 0.0f; t <= 1.2f; t += 0.013f) {
        const float p = AerobaticFlipFlop::planeStep1And2XRot(188.0f, 1.2f, t);
        EXPECT_GE(p, last);
        last = p;
    }
    // The camera's swing: 25 degrees by the end of step 2, 180 at the end of step 3.
    struct Times {
        float t1, t2, t3;
    };
    for (const Times& t : {Times{0.6f, 0.6f, 1.6f}, Times{0.3f, 0.3f, 0.8f}, Times{0.9f, 0.4f, 2.0f}}) {
        // Only 0.4 of step 1 counts towards the camera's time. With the first case the 25 degrees
        // are due at 0.24 + 0.6 = 0.84 and the 180 degrees at 0.84 + 1.6 = 2.44.
        const float b = 0.4f * t.t1 + t.t2;
        EXPECT_NEAR(AerobaticFlipFlop::cameraStep1And2And3RotY(b, t.t1, t.t2, t.t3), 25.0f, 1e-3f);
        EXPECT_NEAR(AerobaticFlipFlop::cameraStep1And2And3RotY(b + t.t3, t.t1, t.t2, t.t3), 180.0f, 1e-3f);
        // The swing changes stage at 0.4 of step 3, at 0.84 + 0.64 = 1.48 in the first case.
        // Samples just before and after must agree, or the camera would jump there.
        EXPECT_NEAR(AerobaticFlipFlop::cameraStep1And2And3RotY(b + 0.4f * t.t3 + 1e-5f, t.t1, t.t2, t.t3),
                    AerobaticFlipFlop::cameraStep1And2And3RotY(b + 0.4f * t.t3 - 1e-5f, t.t1, t.t2, t.t3), 0.05f)
            << "continuous between its stages";
    }
}

TEST_F(AerobaticsTest, AHorizontalRollSlidesToItsSideSpinsWholeTurnsAndLetsThePlayerSteer) {
    struct Case {
        bool left;
        // A slide to the left is negative along the plane's right, so multiplying by this sign
        // lets one check serve both sides.
        float slideSign;
    };
    PlayerPlaneAction& plane = MakePlane();
    PlayerControl5& control = Control(plane);
    ExecuteOrder& order = *plane.GetComponent<ExecuteOrder>();
    Frame();
    for (const Case c : {Case{true, -1.0f}, Case{false, 1.0f}}) {
        // Both rolls use the same plane, which has moved by the second one, so its side and start
        // are read afresh each time. The second roll also depends on the first having ended, since
        // commands are refused during a manoeuvre.
        const engine::Vector3 right = plane.GetTransform().Right();
        const engine::Vector3 start = plane.GetTransform().GetPosition();
        int endings = 0;
        float timeLeft = 0.0f;
        Messenger<AerobaticType, float>::Callback ending = [&](AerobaticType, float left) {
            ++endings;
            timeLeft = left;
        };
        Messenger<AerobaticType, float>::AddListener("EndingAeroHorizRoll", ending);
        if (c.left)
            FightOperateController::Instance().HoriRollLeft();
        else
            FightOperateController::Instance().HoriRollRight();
        Frame();
        float spun = 0.0f;
        float cameraOut = 0.0f;
        const double elapsed = RunOut(control, [&] {
            const float z = order.AeroRotate().GetLocalEulerAngles().z;
            // DeltaAngle folds the angle to at most 180 either way, so this maximum shows that the
            // model rolled past its side but not how many turns it made.
            spun = std::max(spun, std::fabs(engine::Mathf::DeltaAngle(0.0f, z)));
            cameraOut = std::max(cameraOut, std::fabs(order.CameraAero().GetLocalPosition().x));
        });
        Messenger<AerobaticType, float>::RemoveListener("EndingAeroHorizRoll", ending);
        const float slide = engine::Vector3::Dot(plane.GetTransform().GetPosition() - start, right);
        EXPECT_GT(slide * c.slideSign, 60.0f) << (c.left ? "left" : "right") << " slides to its side: " << slide;
        EXPECT_GT(spun, 90.0f) << "the model spins";
        EXPECT_GT(cameraOut, 15.0f) << "the camera swings out";
        EXPECT_FALSE(control.AerobaticLastStep()) << "over within " << elapsed << " s";
        // A finished turn folds back to 0, so any whole number of turns passes, while a model left
        // tilted by more than half a degree fails.
        EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(order.AeroRotate().GetLocalEulerAngles().z, 0.0f)), 0.5f)
            << "settled on a whole number of turns";
        EXPECT_LT(order.CameraAero().GetLocalPosition().Magnitude(), 0.01f);
        EXPECT_EQ(endings, 1);
        EXPECT_NEAR(timeLeft, 4.0f, 1e-4f) << "twice the step-3 time";
    }
}

TEST_F(AerobaticsTest, ANimblerPlaneRollsFasterButSlidesTheSameDistance) {
    // The three roll steps of the shipped parameters last 4 s together; a dodge speed of 0.5
    // makes the roll last 2 s, one of 0.25 makes it last 4 s.
    struct Case {
        float dodge;
        double seconds;
    };
    float slides[2] = {};
    int index = 0;
    for (const Case c : {Case{0.5f, 2.0}, Case{0.25f, 4.0}}) {
        PlaneProperty property = DefaultPlane();
        property.DodgeMotionSpd = c.dodge;
        // The second plane starts 5000 units away from the first, and only the dodge speed differs
        // between them.
        PlayerPlaneAction& plane = MakePlane({index * 5000.0f, 1000.0f, 0.0f}, property);
        PlayerControl5& control = Control(plane);
        Frame();
        const engine::Vector3 start = plane.GetTransform().GetPosition();
        const engine::Vector3 right = plane.GetTransform().Right();
        FightOperateController::Instance().HoriRollRight();
        const double elapsed = RunOut(control);
        EXPECT_NEAR(elapsed, c.seconds, 0.15) << "dodge speed " << c.dodge << ", give or take a frame a step";
        slides[index++] = engine::Vector3::Dot(plane.GetTransform().GetPosition() - start, right);
        // The plane is removed and a frame run before the next is made, so each roll is flown
        // without the previous plane.
        engine::Object::Destroy(&plane.GetGameObject());
        Frame();
    }
    EXPECT_GT(slides[0], 60.0f);
    // The allowed difference is a share of the slide: at 100 units the two may differ by 5.
    EXPECT_NEAR(slides[0], slides[1], 0.05f * slides[1]);
}

TEST_F(AerobaticsTest, MotionProfilesCoverTheirDistanceInTheirTimeWithoutOvershoot) {
    struct Case {
        const char* name;
        // Each profile takes the full distance, the distance covered so far, the speed by
        // reference, the time elapsed, the total time and the frame, and returns the new distance
        // covered.
        float (*step)(float d, float p, float& v, float u, float T, float f);
    };
    const Case cases[] = {
        {"SmoothDamp", [](float d, float p, float& v, float u, float T,
                          float f) { return AerobaticsUtils::SmoothDamp(d, p, v, u, T, f); }},
        {"LerpDamp", [](float d, float p, float& v, float u, float T,
                        float f) { return AerobaticsUtils::LerpDamp(d, p, v, u, T, f); }},
        {"LerpUp", [](float d, float p, float& v, float u, float T,
                      float f) { return AerobaticsUtils::LerpUp(d, p, v, u, T, f); }},
        {"SmoothDampWithInitV",
         [](float d, float p, float& v, float u, float T, float f) {
             // This profile needs two more values; fixing them inside the lambda gives it the same
             // signature as the others, and without captures it still converts to a plain function
             // pointer.
             return AerobaticsUtils::SmoothDampWithInitV(d, p, v, u, T, 0.3f, 0.5f, f);
         }},
    };
    for (const Case& c : cases) {
        // Distance and speed carry over from call to call, and the caller advances the time only
        // after each step, so the first call sees time 0.
        float p = 0.0f, v = 0.0f, u = 0.0f;
        // Frames of 0.03 s that do not divide the 1 s, so the last one crosses the end.
        while (u < 1.0f) {
            // After 33 frames the time is about 0.99, so the last step would reach 1.02. The
            // profile has to cut that frame at the end and land on 90 without passing it.
            p = c.step(90.0f, p, v, u, 1.0f, 0.03f);
            u += 0.03f;
            EXPECT_LE(p, 90.0f + 1e-3f) << c.name;
        }
        EXPECT_NEAR(p, 90.0f, 1e-2f) << c.name;
        // The speed is compared exactly, so the final step must set it to zero and not merely
        // bring it close.
        EXPECT_EQ(v, 0.0f) << c.name;
        EXPECT_EQ(c.step(90.0f, p, v, 1.2f, 1.0f, 0.03f), p) << c.name << ": nothing after the end";
    }
}

} // namespace Zarn::testing_flight
