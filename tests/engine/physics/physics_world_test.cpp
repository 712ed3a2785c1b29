/*
 * Places colliders in a physics world and checks what its queries and contact steps report about
 * them. A query sees a new layer or trigger setting at once, while contacts come out only when
 * StepContacts runs and compares each pose with the step before. The layer matrix and the layer
 * names are static and outlive a test, so a test that changes them changes them back. Height
 * fields, 2D point queries and the layer names are checked at the end.
 */
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/height_field.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

#include "engine/base/errors.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Layer indexes, not masks: a query takes 1 << kTerrain, which is 256.
constexpr int kTerrain = 8;
constexpr int kWeapon = 9;
constexpr int kUnit = 10;

class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsWorld world;

    // Teleports the collider into place, so that a later contact step does not sweep it there. The
    // collider is bound to the fixture's world; a test keeps it in a local, which is destroyed
    // before the world is.
    std::unique_ptr<Collider> Box(Vector3 size, Vector3 at, int layer = 0, bool trigger = false) {
        auto collider = std::make_unique<Collider>(world, ColliderShape::Box(size));
        collider->Teleport(at, {});
        collider->SetLayer(layer);
        collider->SetTrigger(trigger);
        return collider;
    }
};

TEST_F(PhysicsWorldTest, RaysFindTheNearestColliderOnTheMaskWithinReach) {
    auto wall = Box({10, 10, 1}, {0, 0, 10}, kTerrain);
    auto unit = Box({2, 2, 2}, {0, 0, 5}, kUnit);

    RaycastHit hit;
    // The unit is 2 deep and centred at z = 5, so its near face is at 4 and the normal there
    // points back at the ray.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.collider, unit.get());
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, &hit, PhysicsWorld::kUnlimited, 1 << kTerrain));
    EXPECT_EQ(hit.collider, wall.get());
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);

    // A reach of 9 stops half a unit short of the wall's face at 9.5. The hit pointer may be null
    // when only the yes or no matters.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, nullptr, 9.0f, 1 << kTerrain));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}));

    // The hits come nearest first. The wall was created before the unit, so creation order would
    // fail here.
    const std::vector<RaycastHit> all = world.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, unit.get());
    EXPECT_EQ(all[1].collider, wall.get());

    // The default mask leaves out the ignore-raycast layer; triggers follow the setting.
    unit->SetLayer(Layers::kIgnoreRaycast);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.collider, wall.get());
    wall->SetTrigger(true);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, nullptr, 100.0f, Layers::kDefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
    // The wall is a trigger by now and still counts under the default setting. The second line
    // ends at 8 and passes through the unit, which its layer keeps out of the default mask.
    EXPECT_TRUE(world.Linecast({0, 0, 0}, {0, 0, 20}));
    EXPECT_FALSE(world.Linecast({0, 0, 0}, {0, 0, 8}));
}

TEST_F(PhysicsWorldTest, ABulletSweptThirtyUnitsAFrameHitsAThinWall) {
    auto wall = Box({20, 20, 0.1f}, {0, 0, 15}, kTerrain);
    // Where the bullet is on the two frames, 30 apart: neither overlaps the wall.
    const Vector3 before{0, 0, 0};
    const Vector3 after{0, 0, 30};
    EXPECT_TRUE(world.OverlapSphere(before, 0.5f).empty());
    EXPECT_TRUE(world.OverlapSphere(after, 0.5f).empty());

    RaycastHit hit;
    // The sphere's centre stops one radius before the near face: 15 - 0.05 - 0.5 = 14.45. The
    // direction passed is 30 long, yet the distance comes back in world units and not in multiples
    // of that length.
    ASSERT_TRUE(world.SphereCast(before, 0.5f, after - before, &hit, 30.0f, 1 << kTerrain));
    EXPECT_EQ(hit.collider, wall.get());
    EXPECT_NEAR(hit.distance, 14.45f, 0.05f);
    EXPECT_FALSE(world.SphereCast(before, 0.5f, after - before, nullptr, 30.0f, 1 << kUnit));
}

TEST_F(PhysicsWorldTest, AMovingTriggerReportsEnterStayAndExitWithoutTunnelling) {
    auto wall = Box({20, 20, 0.1f}, {0, 0, 15}, kTerrain);
    auto bullet = Box({0.5f, 0.5f, 0.5f}, {0, 0, 0}, kWeapon, true);
    auto target = Box({4, 4, 4}, {0, 0, 80}, kUnit);
    // This step fixes where the colliders start; the next SetPose is swept from there.
    EXPECT_TRUE(world.StepContacts().empty());

    // Across the wall in one frame: the wall is entered, then left on the next frame.
    bullet->SetPose({0, 0, 30}, {});
    std::vector<ContactEvent> events = world.StepContacts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactEvent::Kind::Enter);
    // Which collider of the pair comes first is left open, so either side will do.
    EXPECT_TRUE(events[0].a == wall.get() || events[0].b == wall.get());

    bullet->SetPose({0, 0, 60}, {});
    // The target's near face is at 78, so the bullet at 60 touches nothing and only the old
    // contact ends.
    events = world.StepContacts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactEvent::Kind::Exit);

    // Into the target and resting there, then away.
    bullet->SetPose({0, 0, 79}, {});
    events = world.StepContacts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactEvent::Kind::Enter);
    // No pose was set since the last step, yet an overlapping pair is still reported.
    events = world.StepContacts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactEvent::Kind::Stay);

    // A teleport is not swept; layers told to ignore each other never meet.
    bullet->Teleport({0, 0, 0}, {});
    // The way from 79 back to 0 crosses the wall at 15; a swept move would add an Enter to this
    // Exit.
    events = world.StepContacts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactEvent::Kind::Exit);
    // The matrix does not belong to the fixture's world, so the pair has to be enabled again below
    // or later tests would miss its contacts.
    Layers::IgnoreLayerCollision(kWeapon, kTerrain);
    bullet->SetPose({0, 0, 30}, {});
    EXPECT_TRUE(world.StepContacts().empty());
    Layers::IgnoreLayerCollision(kWeapon, kTerrain, false);

    // Two solid colliders report nothing unless one asks.
    auto rock = Box({1, 1, 1}, {0, 0, 80});
    // The rock lies wholly inside the target, but neither is a trigger. The bullet rests at 30,
    // clear of both.
    EXPECT_TRUE(world.StepContacts().empty());
}

TEST_F(PhysicsWorldTest, AColliderAtRestIsNotRetestedWhileATouchingOneMoves) {
    auto sea = Box({100, 10, 100}, {0, -5, 0}, kTerrain);
    // The sea's top face is at y = 0, so the probe, which reaches down to -0.5, overlaps it from
    // the start.
    auto probe = Box({1, 1, 1}, {0, 0, 0}, kWeapon, true);
    // New colliders are tested where they were placed, and once more at rest.
    world.StepContacts();
    world.StepContacts();
    // What a scene collider hands over every frame: the same pose and layer.
    sea->SetPose({0, -5, 0}, {});
    sea->SetLayer(kTerrain);
    EXPECT_FALSE(sea->NeedsContactStep()) << "nothing changed, so no narrow phase";
    probe->SetPose({1, 0, 0}, {});
    const std::vector<ContactEvent> events = world.StepContacts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactEvent::Kind::Stay) << "the moving one still finds the one at rest";
    // The layer decides which pairs may meet, so changing it calls for a new test even at the same
    // pose.
    sea->SetLayer(kUnit);
    EXPECT_TRUE(sea->NeedsContactStep());
}

TEST_F(PhysicsWorldTest, HeightFieldQueriesAgreeWithRaysAgainstItsCollider) {
    // 3 × 3 samples 10 apart; a ridge along x at the middle row.
    auto field = std::make_shared<HeightField>(3, 3, std::vector<float>{0, 0, 0, 5, 5, 5, 0, 0, 0},
                                               Vector3{-10, 1, -10}, Vector2{10, 10});
    // The samples are added to the origin's y of 1, so the ridge stands at 6.
    Collider terrain(world, ColliderShape::Terrain(field));
    terrain.SetLayer(kTerrain);

    struct Case {
        float x, z, height;
        Vector3 normal;
    };
    // The ground climbs 5 over 10 units of z, so its normal leans back towards -z; past the ridge
    // it is mirrored.
    const Vector3 rising = Vector3{0, 10, -5}.Normalized();
    const Vector3 falling = Vector3{0, 10, 5}.Normalized();
    // Heights are interpolated between rows: at z = -5 it is 1 + 2.5 = 3.5, at z = 7 it is 1 + 5 *
    // 0.3 = 2.5. An x of 40 is clamped to the edge at 10.
    const Case cases[] = {
        {0, 0, 6, falling},                                                 // on the ridge: the cell beyond it
        {-10, -10, 1, rising},                                              // a corner
        {3, -5, 3.5f, rising},                                              // halfway up, either triangle
        {-3, -5, 3.5f, rising}, {0, 7, 2.5f, falling}, {40, 0, 6, falling}, // outside: the nearest edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.z);
        EXPECT_NEAR(field->SampleHeight(c.x, c.z), c.height, 1e-4f);
        const Vector3 normal = field->Normal(c.x, c.z);
        EXPECT_NEAR(normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(normal.z, c.normal.z, 1e-4f);
        // Outside the field SampleHeight still answers from the nearest edge, but there is no
        // surface there for a ray to hit.
        if (field->Contains(c.x, c.z)) {
            RaycastHit hit;
            ASSERT_TRUE(world.Raycast({c.x, 100, c.z}, {0, -1, 0}, &hit, 200.0f, 1 << kTerrain));
            EXPECT_NEAR(hit.point.y, c.height, 1e-3f);
        }
    }
    // A skewed cell: the two triangles differ, and the ray lands on the same one.
    auto skew = std::make_shared<HeightField>(2, 2, std::vector<float>{0, 8, 2, 0}, Vector3{100, 0, 0}, Vector2{4, 4});
    Collider skewed(world, ColliderShape::Terrain(skew));
    // The y of each point is the world's z. The two lie on opposite sides of the diagonal from
    // (100, 0) to (104, 4).
    for (const Vector2 p : {Vector2{101, 3}, Vector2{103, 1}}) {
        RaycastHit hit;
        ASSERT_TRUE(world.Raycast({p.x, 50, p.y}, {0, -1, 0}, &hit));
        EXPECT_NEAR(hit.point.y, skew->SampleHeight(p.x, p.y), 1e-3f);
    }
}

TEST(Physics2DTest, PointQueriesFindTheShapesUnderAPoint) {
    PhysicsWorld2D world;
    Collider2D box(world, Collider2D::Kind::Box);
    box.size = {4, 2};
    box.position = {10, 0};
    box.angle = 90.0f;
    Collider2D circle(world, Collider2D::Kind::Circle);
    circle.radius = 1.5f;
    circle.position = {10, 1};
    Collider2D triangle(world, Collider2D::Kind::Polygon);
    triangle.points = {{0, 0}, {4, 0}, {0, 4}};
    triangle.layer = 5;

    EXPECT_EQ(world.OverlapPointAll({10, 1.8f}).size(), 2u); // the turned box stands upright
    // Unturned, the box would reach x = 12 and hold this point; turned, it ends at 11.
    EXPECT_EQ(world.OverlapPoint({11.8f, 0}), nullptr);
    EXPECT_EQ(world.OverlapPoint({1, 1}), &triangle);
    // Inside the triangle's bounding box but past its slanted edge, where x + y = 4.
    EXPECT_EQ(world.OverlapPoint({3, 3}), nullptr);
    EXPECT_EQ(world.OverlapPoint({1, 1}, ~(1 << 5)), nullptr);
}

TEST(LayersTest, NamesMasksAndTheMatrix) {
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    // -5 is ~(1 << 2), which has every bit set but that of layer 2.
    EXPECT_EQ(Layers::kDefaultRaycastLayers, -5);
    Layers::SetLayerName(12, "Trail");
    EXPECT_EQ(Layers::GetMask({"Trail", "Nowhere"}), 1 << 12);
    Layers::SetLayerName(12, "");
    EXPECT_THROW(Layers::SetLayerName(32, "X"), ArgumentError);
}

} // namespace
} // namespace engine
