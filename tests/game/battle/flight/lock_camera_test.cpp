#include "flight_fixture.h"

#include "engine/render/camera.h"
#include "game/battle/flight/weapons/target_locker_manager.h"
#include "game/battle/pools/explosion_particles_control.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

// The battle scene keeps a still camera at the origin, drawn under the plane's chase camera. What
// is in view, for locking and for effects, is what the chase camera shows.
TEST_F(FlightTest, ATargetAheadOfTheChaseCameraLocksThoughTheSceneCameraLooksElsewhere) {
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    MissileProperty missile = DefaultMissile();
    missile.LockTime = 1.0f;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, DefaultPlane(), DefaultCannon(), missile);
    plane.GetComponent<ExecuteOrder>()->SetEnabled(false);
    engine::GameObject& eye = engine::GameObject::Create("PlayerCamera", &plane.GetTransform());
    engine::Camera& chase = eye.AddComponent<engine::Camera>();
    chase.depth = 0.5f;
    EXPECT_EQ(ExplosionParticlesControl::GetCamera(), &chase);

    PlaneActionBase& ahead = Target({0.0f, 1000.0f, 600.0f});
    Seconds(1.2);
    EXPECT_EQ(plane.MissileGlobalTarget.Get(), ahead.Manager.Get());
    EXPECT_EQ(plane.TargetLockerManager()->FirstLockedUnit(), ahead.Manager.Get());

    eye.SetActive(false);
    EXPECT_NE(ExplosionParticlesControl::GetCamera(), &chase) << "a camera switched off shows nothing";
}

} // namespace Zarn::testing_flight
