#include "flight_fixture.h"

#include "engine/math/mathf.h"
#include "game/battle/flight/aerobatics_utils.h"
#include "game/battle/flight/fight_operate_controller.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using AerobaticsTest = FlightTest;

TEST_F(AerobaticsTest, CommandsStartAManoeuvreOnlyWhenThePlaneIsFree) {
    PlayerPlaneAction& plane = MakePlane();
    PlayerControl5& control = Control(plane);
    Frame();

    plane.GetComponent<PlayerAutoPilot>()->StartAutoPiloting();
    FightOperateController::Instance().HoriRollLeft();
    EXPECT_FALSE(control.IsAerobatic) << "not while on autopilot";
    plane.GetComponent<PlayerAutoPilot>()->EndAutoPiloting();

    FightOperateController::Instance().Climbout(false);
    EXPECT_TRUE(control.IsAerobatic);
    EXPECT_EQ(control.GetAerobaticType(), AerobaticType::Climbout);
    FightOperateController::Instance().BackRoll(true);
    EXPECT_EQ(control.GetAerobaticType(), AerobaticType::Climbout) << "refused in the main part";

    for (int i = 0; i < 400 && (control.IsAerobatic || control.AerobaticLastStep()); ++i)
        Frame();
    EXPECT_FALSE(control.IsAerobatic) << "the climb-out hands control back";

    // A kind this build cannot fly hands control straight back, so the plane never hangs.
    FightOperateController::Instance().HoriRollLeft();
    Frames(2);
    EXPECT_FALSE(control.IsAerobatic);
    EXPECT_FALSE(control.AerobaticLastStep());
}

TEST_F(AerobaticsTest, AClimbOutPitchesExactlySeventyDegreesAndAlwaysBringsTheCameraBack) {
    PlayerPlaneAction& plane = MakePlane();
    PlayerControl5& control = Control(plane);
    ExecuteOrder& order = *plane.GetComponent<ExecuteOrder>();
    Frame();
    const engine::Vector3 level = plane.GetTransform().Forward();
    FightOperateController::Instance().Climbout(false);
    Frame();
    EXPECT_EQ(order.CameraOffset().GetParent(), nullptr) << "the camera stays behind while the nose comes up";

    float steepest = 0.0f;
    double elapsed = 0.0;
    while ((control.IsAerobatic || control.AerobaticLastStep()) && elapsed < 10.0) {
        Frame();
        elapsed += kFrame;
        steepest = std::max(steepest, engine::Vector3::Angle(level, plane.GetTransform().Forward()));
    }
    EXPECT_NEAR(steepest, 70.0f, 0.05f);
    EXPECT_FALSE(control.IsAerobatic) << "ended within " << elapsed << " s";
    EXPECT_FALSE(control.AerobaticLastStep());
    EXPECT_EQ(order.CameraOffset().GetParent(), &plane.GetTransform()) << "the camera rides on the plane again";
    EXPECT_LT(order.CameraOffset().GetLocalPosition().Magnitude(), 0.5f);
    EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(order.CameraOffset().GetLocalEulerAngles().x, 0.0f)), 0.05f);
}

TEST_F(AerobaticsTest, MotionProfilesCoverTheirDistanceInTheirTimeWithoutOvershoot) {
    struct Case {
        const char* name;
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
             return AerobaticsUtils::SmoothDampWithInitV(d, p, v, u, T, 0.3f, 0.5f, f);
         }},
    };
    for (const Case& c : cases) {
        float p = 0.0f, v = 0.0f, u = 0.0f;
        // Frames of 0.03 s that do not divide the 1 s, so the last one crosses the end.
        while (u < 1.0f) {
            p = c.step(90.0f, p, v, u, 1.0f, 0.03f);
            u += 0.03f;
            EXPECT_LE(p, 90.0f + 1e-3f) << c.name;
        }
        EXPECT_NEAR(p, 90.0f, 1e-2f) << c.name;
        EXPECT_EQ(v, 0.0f) << c.name;
        EXPECT_EQ(c.step(90.0f, p, v, 1.2f, 1.0f, 0.03f), p) << c.name << ": nothing after the end";
    }
}

} // namespace Zarn::testing_flight
