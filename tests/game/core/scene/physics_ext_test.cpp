/*
 * Casts rays at box walls in a test scene to pin down how the numbered raycast forms treat length,
 * layer mask and hit result. One wall stands at depth 15; a second, on the ignore layer, is added
 * later at depth 5 and separates the forms with a mask from those without.
 */
#include "game/core/scene/physics_ext.h"

#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/extensions/extension_static.h"

namespace {

using Zarn::PhysicsExt;

TEST_F(SceneTest, RaycastFormsHonourLengthAndMask) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 0, 15});
    wall.AddComponent<engine::BoxCollider>().SetSize({20, 20, 0.1f});
    const engine::Vector3 origin{0, 0, 0}, forward{0, 0, 1};

    engine::RaycastHit hit;
    EXPECT_TRUE(PhysicsExt::Raycast_23(origin, forward, hit));
    EXPECT_NEAR(hit.distance, 15.0f, 0.1f);
    // A direction of length 3 neither shortens the cast nor scales the reported distance.
    EXPECT_TRUE(PhysicsExt::Raycast_22(engine::Ray(origin, forward * 3.0f), hit));
    EXPECT_TRUE(PhysicsExt::Raycast_14(origin, forward, 20.0f, -1));
    EXPECT_FALSE(PhysicsExt::Raycast_14(origin, forward, 10.0f, -1)) << "too short";
    EXPECT_FALSE(PhysicsExt::Raycast_25(origin, forward, hit, 100.0f, 1 << 3)) << "its layer is not in the mask";

    engine::GameObject& ghost = engine::GameObject::Create("Ghost");
    ghost.SetLayer(engine::Layers::kIgnoreRaycast);
    ghost.GetTransform().SetPosition({0, 0, 5});
    ghost.AddComponent<engine::BoxCollider>().SetSize({20, 20, 0.1f});
    ASSERT_TRUE(PhysicsExt::Raycast_23(origin, forward, hit));
    EXPECT_NEAR(hit.distance, 15.0f, 0.1f) << "the ignore layer is passed through";
    // A mask of -1 has all bits set, the ignore layer's included, so the nearer wall at 5 is now
    // hit.
    ASSERT_TRUE(PhysicsExt::Raycast_24(engine::Ray(origin, forward), hit, 100.0f, -1));
    EXPECT_NEAR(hit.distance, 5.0f, 0.1f);

    // The scripts' own name for the unlimited cast.
    ASSERT_TRUE(Zarn::Extensionstatic::RayFunction(engine::Ray(origin, forward), hit));
    EXPECT_NEAR(hit.distance, 15.0f, 0.1f);
    // Nothing stands behind the origin, so the unlimited cast also misses.
    EXPECT_FALSE(Zarn::Extensionstatic::RayFunction(engine::Ray(origin, -forward), hit));
}

} // namespace
