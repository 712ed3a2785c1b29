/*
 * Checks how attack arrows between regions are measured, placed and drawn. Every test starts from
 * the mount points that SetUp adds to a fresh AttackArrows: a pair's position and length come from
 * the attack signs that name each other, and a source of 0 uses the target's airborne point
 * instead. The last test lays out fights twice on one parent, because reuse of pooled objects
 * shows only on the second layout.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/world/territory/map/attack_arrows.h"

#include "engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zarn {
namespace {

using Meridane::MountPointType;
using Meridane::MPData;

// Regions 1005 and 1011 face each other across the sea, 1005 from (0, 0) and 1011 from (0, 10);
// 1011 has an airborne point; 1020 has no points at all.
class AttackArrowsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        arrows.mountPoints[1005].Add(MPData(1005, MountPointType::ATTACK_SIGN, {0, 0}, {"tgt", "1011"}));
        arrows.mountPoints[1011]
            .Add(MPData(1011, MountPointType::ATTACK_SIGN, {0, 10}, {"tgt", "1005"}))
            .Add(MPData(1011, MountPointType::AIRBORNE, {1, 9}, {}));
        parent = &engine::GameObject::Create("ATKParent").GetTransform();
    }
    AttackArrows arrows;
    engine::Transform* parent = nullptr;
};

TEST_F(AttackArrowsTest, SeaCrossingsAreKnownBothWays) {
    EXPECT_TRUE(AttackArrows::IsCrossSea("1005:1011"));
    EXPECT_TRUE(AttackArrows::IsCrossSea("1011:1005"));
    EXPECT_TRUE(AttackArrows::IsCrossSea("2521:2416"));
    EXPECT_FALSE(AttackArrows::IsCrossSea("1005:1012"));
    // The same length of 10 gives 25 for 1005:1011 and 3 for 1004:1011, so the pair's key matters
    // and not only the distance.
    EXPECT_FLOAT_EQ(arrows.GetArrowATKHigh("1005:1011", 10.0f), 25.0f) << "stretched over the distance";
    EXPECT_FLOAT_EQ(arrows.GetArrowATKHigh("1004:1011", 10.0f), 3.0f);
    // An x of 1 from {0, 5} shows that the result has unit length; the zero dot product below
    // shows the right angle for a slanted direction.
    EXPECT_EQ(AttackArrows::Perpendicular({0, 5}).x, 1.0f);
    const engine::Vector2 p = AttackArrows::Perpendicular({1, 1});
    EXPECT_NEAR(p.x * 1 + p.y * 1, 0.0f, 1e-6f);
}

TEST_F(AttackArrowsTest, ArrowsRunFromSourceToTargetAndMutualOnesStandApart) {
    // The signs stand at (0, 0) and (0, 10), so the arrow's centre is at y = 5 and its length is
    // 10.
    const AtkGeometry up = arrows.GetATKPos(1005, 1011, false);
    EXPECT_FLOAT_EQ(up.position.y, 5.0f);
    EXPECT_FLOAT_EQ(up.length, 10.0f);
    EXPECT_NEAR(up.rotation.w, 1.0f, 1e-6f) << "straight up: no turn";
    const AtkGeometry there = arrows.GetATKPos(1005, 1011, true);
    const AtkGeometry back = arrows.GetATKPos(1011, 1005, true);
    // Both signs have x = 0, so the whole x is sideways shift and the two arrows stand 8 apart.
    EXPECT_FLOAT_EQ(there.position.x, -4.0f) << "the lower id's arrow to one side";
    EXPECT_FLOAT_EQ(back.position.x, 4.0f) << "and the higher id's to the other";
    // A half turn about z is the quaternion (0, 0, 1, 0) or its negative, which is the same
    // rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(back.rotation.z), 1.0f, 1e-5f) << "the way back points down";
    const AtkGeometry airborne = arrows.GetATKPos(0, 1011, false);
    EXPECT_EQ(airborne.position, (engine::Vector2{1, 9}));
    EXPECT_EQ(arrows.GetATKPos(1020, 1011, false).length, 0.0f);
    // Only fights whose mirror image is also in the list are kept; 1020 against 0 has none and
    // drops out.
    EXPECT_EQ(AttackArrows::EachFightFiltrate({{1005, 1011}, {1011, 1005}, {1020, 0}}),
              (std::vector<std::int32_t>{1005, 1011}));
}

TEST_F(AttackArrowsTest, LayoutsReuseThePoolAndHideWhatIsLeftOver) {
    // A fight is written target first: {1020, 0} becomes the object "0:1020". Its key is source *
    // 10000 + target, so a source of 0 leaves plain 1020.
    arrows.InitATK(*parent, {{1011, 1005}, {1005, 1011}, {1020, 0}}, {1011});
    ASSERT_EQ(arrows.fightGoPool.size(), 3u);
    engine::GameObject* airborne = arrows.fightGoDic.at(1020).Get();
    EXPECT_EQ(airborne->GetName(), "0:1020");
    EXPECT_FLOAT_EQ(airborne->GetTransform().GetLocalScale().x, 0.6f);
    EXPECT_EQ(airborne->GetComponent<engine::SpriteRenderer>()->sortingOrder, 35);
    engine::GameObject* arrow = arrows.fightGoDic.at(1005 * 10000 + 1011).Get();
    EXPECT_EQ(arrow->GetName(), "1005:1011");
    EXPECT_EQ(arrow->GetComponent<engine::SpriteRenderer>()->drawMode, engine::SpriteDrawMode::Sliced);
    EXPECT_FLOAT_EQ(arrow->GetComponent<engine::SpriteRenderer>()->size.y, 25.0f);

    // One fight needs one object: the first in the pool serves it, and the other two are switched
    // off but stay in the pool for a later layout.
    arrows.InitATK(*parent, {{1011, 1005}}, {});
    EXPECT_EQ(arrows.fightGoPool.size(), 3u) << "no new objects";
    EXPECT_TRUE(arrows.fightGoPool[0].Get()->IsActiveSelf());
    EXPECT_FALSE(arrows.fightGoPool[1].Get()->IsActiveSelf());
    EXPECT_FALSE(arrows.fightGoPool[2].Get()->IsActiveSelf());
}

} // namespace
} // namespace Zarn
