/*
 * Flies a player plane through boost, brake, climb and dive and checks the speed, energy and turn
 * limits that result. Button presses go straight to SpeedControl, and frames then advance the
 * transition they started. Many expectations depend on the order of presses and releases, because
 * releasing one button while the other is held does not simply undo its press. The plane, its
 * default properties and the frame stepping come from the shared flight fixture.
 */
#include "flight_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using SpeedControlTest = FlightTest;

TEST_F(SpeedControlTest, TransitionsTakeTheirTimeFromTheAcceleration) {
    PlayerPlaneAction& plane = MakePlane();
    SpeedControl& speed = Speed(plane);
    Frame();
    EXPECT_FLOAT_EQ(speed.adjustSpeedAcc, 100.0f) << "cruise 200 x 0.5 x acceleration 1";
    EXPECT_FLOAT_EQ(speed.minSpeed, 100.0f);

    speed.SpeedUpAction(true);
    // From cruise to boost speed is 300 - 200 = 100 units, which takes 1 s at 100 a second.
    EXPECT_FLOAT_EQ(speed.adjustSpeedNeedTime, 1.0f);
    Seconds(0.5);
    // The easing gives sin(45°), about 0.71 of the climb, at half time, so the speed is near 270;
    // a linear climb would only be at 250.
    EXPECT_GT(speed.playerSpeed, 250.0f) << "easeOutSine is past half way at half time";
    Seconds(0.6);
    EXPECT_FLOAT_EQ(speed.playerSpeed, 300.0f);
    EXPECT_LT(plane.NowEnergy, plane.PlaneProperty.MaxEnergy) << "the boost burns energy";

    speed.SpeedUpAction(false);
    // Set between release and press, so the new transition starts from 150. The missing 50 units
    // would take 0.5 s at 100 a second, but only 0.125 s is counted, making 1.125 s in all.
    speed.playerSpeed = 150.0f;
    speed.SpeedUpAction(true);
    EXPECT_FLOAT_EQ(speed.adjustSpeedNeedTime, 0.25f * 0.5f + 1.0f)
        << "from below cruise the climb to cruise counts less";
}

TEST_F(SpeedControlTest, MinimumSpeedKeepsTheDecelerationShare) {
    PlaneProperty property = DefaultPlane();
    property.SpeedDownScaleOnDecelerate = 0.1f;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, property);
    // The share of 0.1 takes a tenth off the usual minimum of 100.
    EXPECT_FLOAT_EQ(Speed(plane).minSpeed, 90.0f);
}

TEST_F(SpeedControlTest, BoostingDrainsTheEnergyAndEndsByItselfWhenItIsGone) {
    PlayerPlaneAction& plane = MakePlane();
    SpeedControl& speed = Speed(plane);
    Frame();
    speed.SpeedUpAction(true);
    // 12 energy a second from 100: about 8.3 seconds of boost, with the button held throughout.
    int frames = 0;
    // The frame cap keeps the loop finite should the boost not end. No release is sent, so
    // SpeedControl itself has to clear isSpeedUp.
    while (speed.isSpeedUp && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 100.0 / 12.0, 0.05);
    EXPECT_TRUE(speed.isUpReleased) << "the boost ended without a release";
    EXPECT_LE(plane.NowEnergy, 0.0f);
    EXPECT_GT(plane.NowEnergy, -0.3f) << "spent down to the last frame's worth, not raised back to 0";

    // Back toward cruise speed, and the energy refills at 5 a second from where it stopped.
    const float empty = plane.NowEnergy;
    Seconds(2.0);
    EXPECT_NEAR(plane.NowEnergy, empty + 10.0f, 0.2f);
    Seconds(3.0);
    EXPECT_NEAR(speed.playerSpeed, 200.0f, 1.0f);
}

TEST_F(SpeedControlTest, ReleasingBrakeAfterABoostReleasedMeanwhileEndsTheBoost) {
    PlayerPlaneAction& plane = MakePlane();
    SpeedControl& speed = Speed(plane);
    // Starts below the maximum so that the refill checked at the end has room to show.
    plane.NowEnergy = 50.0f;
    Frame();
    speed.SpeedDownAction(true);
    Frames(5);
    speed.SpeedUpAction(true);
    Frames(5);
    speed.SpeedUpAction(false);
    EXPECT_TRUE(speed.isSpeedUp) << "brake still held: only the final approach restarts";
    // The boost button came up while the brake was held, which left isSpeedUp set. This release
    // has to clear it, or the boost would go on burning energy with no button down.
    speed.SpeedDownAction(false);
    EXPECT_FALSE(speed.isSpeedUp) << "no button is held, so no boost either";

    const float before = plane.NowEnergy;
    Seconds(1.0);
    EXPECT_GT(plane.NowEnergy, before + 4.0f) << "the energy refills again";
}

TEST_F(SpeedControlTest, BothButtonsFollowTheLastPress) {
    PlayerPlaneAction& plane = MakePlane();
    SpeedControl& speed = Speed(plane);
    Frame();
    speed.SpeedUpAction(true);
    speed.SpeedDownAction(true);
    EXPECT_EQ(speed.speedControlType, SpeedControlType::speedDown);
    EXPECT_FALSE(speed.isSpeedUp);
    // Letting go of the brake does not resume the boost, although its button is still down; it
    // takes a fresh press.
    speed.SpeedDownAction(false);
    EXPECT_EQ(speed.speedControlType, SpeedControlType::speedDown) << "the boost button is still held";
    EXPECT_FALSE(speed.isUpReleased);
}

TEST_F(SpeedControlTest, DivesGainAndClimbsLoseSpeed) {
    struct Case {
        const char* what;
        engine::Vector3 euler;
        // Expected GetSpeed() minus playerSpeed once settled: at cruise speed 200 that is +40
        // straight down and -30 straight up.
        float extra;
    };
    // Straight down gains the gravity share; straight up loses it less the climb share.
    const Case cases[] = {
        {"level", {0, 0, 0}, 0.0f},
        {"straight down", {90, 0, 0}, 200.0f * 0.2f},
        {"straight up", {-90, 0, 0}, -200.0f * (0.2f - 0.05f)},
    };
    for (const Case& c : cases) {
        PlaneProperty property = DefaultPlane();
        property.SpeedScaleOnClimb = 0.05f;
        PlayerPlaneAction& plane = MakePlane({0, 3000, 0}, property);
        SpeedControl& speed = Speed(plane);
        // With ExecuteOrder off, the plane keeps the attitude set next for the whole 4 s.
        plane.GetComponent<ExecuteOrder>()->SetEnabled(false);
        plane.GetTransform().SetEulerAngles(c.euler);
        Seconds(4.0);
        EXPECT_NEAR(speed.GetSpeed() - speed.playerSpeed, c.extra, 0.5f) << c.what;
        // Each case builds its own plane at the same spot, so the old one goes at once.
        engine::Object::DestroyImmediate(&plane.GetGameObject());
    }
}

TEST_F(SpeedControlTest, BrakingRaisesTheTurnRateLimits) {
    PlayerPlaneAction& plane = MakePlane();
    SpeedControl& speed = Speed(plane);
    Frame();
    EXPECT_FLOAT_EQ(speed.gravityRotateSpeed.x, 40.0f);
    speed.SpeedDownAction(true);
    Seconds(3.0);
    // The limit rises by a quarter, from 40 to 50, as the speed falls to its minimum, and returns
    // with cruise speed.
    EXPECT_NEAR(speed.gravityRotateSpeed.x, 50.0f, 0.5f);
    EXPECT_NEAR(speed.playerSpeed, 100.0f, 0.5f);
    speed.SpeedDownAction(false);
    Seconds(3.0);
    EXPECT_NEAR(speed.gravityRotateSpeed.y, 40.0f, 0.5f);
    EXPECT_NEAR(speed.playerSpeed, 200.0f, 0.5f);
}

} // namespace Zarn::testing_flight
