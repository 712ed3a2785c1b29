/*
 * Steers a plane by simulated device tilt and checks the turn rates, the model's bank, the forward
 * motion, the levelling and the tuning table. Tilt sets the calibrated attitude and the reading,
 * frames are stepped, and the result is read from FlyControl or from the transforms. Both settings
 * outlive a single call, so a reading holds until the next Tilt; the fixture's TearDown resets
 * them.
 */
#include "flight_fixture.h"

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "game/core/time/time_ex.h"

#include "game/battle/flight/base_aerobatics.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/fly_controller_param.h"
#include <cmath>

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using FlightControlTest = FlightTest;

namespace {

// Device readings against the calibrated attitude: level, far right, pulled far back.
constexpr engine::Vector3 kNeutral{-0.63f, 0.0f, -0.92f};
constexpr engine::Vector3 kRight{1.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kPull{0.0f, -1.0f, 0.0f};

// Holds the device at a reading; the tilt steers (the stick is the other choice).
void Tilt(engine::Vector3 reading) {
    FlightAcceleration::SetNeutralVector(kNeutral);
    engine::Input::Main().SetAccelerationReading(reading);
}

} // namespace

TEST_F(FlightControlTest, FullRightStickYawsAtTheTurnRateAndBanksTheModel) {
    PlayerPlaneAction& plane = MakePlane();
    Tilt(kRight);
    // 150 frames are 3 s, long enough for the yaw rate to build up to the 40 that DefaultPlane
    // sets as its RotateSpeed.
    Frames(150);
    FlyControl& fly = *Control(plane).GetFlyControl();
    EXPECT_NEAR(fly.currentRotateSpeed.y, 40.0f, 0.01f) << "full deflection turns at the plane's rate";
    EXPECT_NEAR(fly.currentRotateSpeed.x, 0.0f, 1e-6f) << "no pitch without vertical stick";
    const engine::Vector3 model = plane.GetComponent<ExecuteOrder>()->FightRotate().GetLocalEulerAngles();
    // Euler angles may be read as 0 to 360, so a bank of 330 has to be turned into -30 before it
    // is compared with a signed limit.
    EXPECT_NEAR(FlyControl::CorrectRot(model.z), -Control(plane).maxFighterAngle, 0.5f) << "banks into a right turn";
    EXPECT_NEAR(FlyControl::CorrectRot(model.y), 3.0f, 0.05f);
}

TEST_F(FlightControlTest, TheRatesDecayWhenTheStickIsLetGo) {
    PlayerPlaneAction& plane = MakePlane();
    FlyControl& fly = *Control(plane).GetFlyControl();
    Tilt(kPull);
    Frames(150);
    EXPECT_NEAR(fly.currentRotateSpeed.x, -40.0f, 0.01f) << "pulling back raises the nose";
    Tilt(kNeutral);
    Frames(150);
    EXPECT_NEAR(fly.currentRotateSpeed.x, 0.0f, 0.01f);
}

TEST_F(FlightControlTest, ThePlaneMovesForwardAfterItTurns) {
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0});
    Tilt(kNeutral);
    // The first frame lets the new plane start up; only the second one is measured, and 200 * 0.02
    // makes 4 units.
    Frame();
    const engine::Vector3 before = plane.GetTransform().GetPosition();
    Frame();
    const engine::Vector3 moved = plane.GetTransform().GetPosition() - before;
    EXPECT_NEAR(moved.z, 200.0f * 0.02f, 1e-3f) << "speed 200 over a 0.02 s frame";
}

TEST_F(FlightControlTest, ThePlaneIsHeldWhilePaused) {
    PlayerPlaneAction& plane = MakePlane();
    Frame();
    TimeEx::PauseTime();
    const engine::Vector3 before = plane.GetTransform().GetPosition();
    Frames(10);
    // Time runs again before the check, so the pause does not last beyond this test.
    TimeEx::ResumeTime();
    EXPECT_EQ(plane.GetTransform().GetPosition(), before);
}

TEST_F(FlightControlTest, TheBalanceKeeperLevelsABankedPlaneAfterTheStickIsLetGo) {
    PlayerPlaneAction& plane = MakePlane();
    Frame();
    plane.GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    Tilt(kNeutral);
    Seconds(4.0);
    // DeltaAngle measures the short way round: 359.9 counts as a tenth of a degree from level, not
    // as nearly a full turn.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(plane.GetTransform().GetEulerAngles().z, 0.0f), 0.0f, 0.2f);

    // Nose straight up: left alone.
    plane.GetTransform().SetEulerAngles({-80.0f, 0.0f, 30.0f});
    // With the speed control off, the plane is not driven along its steep heading while the bank
    // is watched.
    plane.GetComponent<SpeedControl>()->SetEnabled(false);
    Seconds(0.5);
    EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(plane.GetTransform().GetEulerAngles().z, 0.0f)), 20.0f);
}

TEST_F(FlightControlTest, AnglesAreBroughtIntoTheHalfOpenCircle) {
    struct Case {
        float in, fly, aerobatics;
    };
    // The range is open at -180 and closed at 180, so -180 becomes 180, and 190 becomes 190 - 360
    // = -170. Both versions drop tiny angles to zero, but the aerobatic one does so for 0.04 as
    // well, which the flight one keeps.
    const Case cases[] = {{0.0004f, 0.0f, 0.0f},
                          {0.04f, 0.04f, 0.0f},
                          {190.0f, -170.0f, -170.0f},
                          {-180.0f, 180.0f, 180.0f},
                          {180.0f, 180.0f, 180.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FlyControl::CorrectRot(c.in), c.fly) << c.in;
        EXPECT_FLOAT_EQ(BaseAerobatics::CorrectRot(c.in), c.aerobatics) << c.in;
    }
}

TEST_F(FlightControlTest, TheTableTunesTheParametersAndSkipsBrokenCurveKeys) {
    // The table is written before the plane is made, so its controls start with these values.
    // Numbers and vectors may come as strings, and the curve key whose time is "x" is dropped,
    // leaving two of three.
    WriteConfig("flycontrolparam", R"json({"maxAngleZ": "45", "gravityMoveAccTimeMax": 0.3,
        "speedControlUpEaseType": "easeInQuad", "_maxRadiusGap": "(0.3, 0.3, 0)",
        "SX": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
               {"time": "x", "value": 1, "inTangent": 0, "outTangent": 0},
               {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]})json");
    PlayerPlaneAction& plane = MakePlane();
    const FlyCtlParams params = Control(plane).GetFlyCtrParams();
    EXPECT_FLOAT_EQ(Control(plane).maxFighterAngle, 45.0f);
    EXPECT_FLOAT_EQ(params.gravityMoveAccTimeMax, 0.3f);
    EXPECT_EQ(params.speedControlUpEaseType, EaseType::easeInQuad);
    EXPECT_EQ(params.SX.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(FlightAcceleration::maxAcceleration().x, 0.3f);
    EXPECT_FLOAT_EQ(params.maxAngleX, 14.0f) << "absent keys keep their defaults";
}

} // namespace Zarn::testing_flight
