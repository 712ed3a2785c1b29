// The camera the HUD projects its markers through when the battle has no camera manager: the one
// that draws the battle, not the idle "Main Camera" the battle scene keeps at the world's origin.
#include "../flight/flight_fixture.h"

#include "engine/render/camera.h"
#include "game/battle/hud/arrow_behaviour.h"
#include "game/battle/hud/hud_battle_state.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {
namespace {

using HudCameraTest = FlightTest;

TEST_F(HudCameraTest, MarkersAreProjectedThroughTheCameraThatDrawsTheBattle) {
    // The battle scene's own camera at the origin, and the chase camera behind the plane at
    // 1500 m, drawn over it.
    engine::Camera& idle = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    engine::GameObject& chaseObject = engine::GameObject::Create("PlayerCamera");
    chaseObject.GetTransform().SetPosition({0.0f, 1502.5f, -16.5f});
    engine::Camera& chase = chaseObject.AddComponent<engine::Camera>();
    chase.depth = 0.5f;
    Frames(1);
    ASSERT_EQ(HudBattleState::CurrentCamera(), &chase);

    // The lesson's enemy, ahead and below the player: on screen through the chase camera, in
    // the lower half; the origin's camera would have put it above the top edge.
    const engine::Vector3 enemy{500.0f, 1090.0f, 1850.0f};
    const engine::Vector3 seen = chase.WorldToViewportPoint(enemy);
    EXPECT_GT(seen.z, 0.0f);
    EXPECT_LT(seen.y, 0.5f);
    EXPECT_FLOAT_EQ(ArrowBehaviour::GetRotateZAngle2(seen), -1.0f);
    EXPECT_GT(idle.WorldToViewportPoint(enemy).y, 1.0f);

    // While the cut-scene camera draws over both, the HUD follows it.
    engine::Camera& movie = engine::GameObject::Create("MovieCamera").AddComponent<engine::Camera>();
    movie.depth = 1.0f;
    Frames(1);
    EXPECT_EQ(HudBattleState::CurrentCamera(), &movie);
}

} // namespace
} // namespace Zarn::testing_flight
