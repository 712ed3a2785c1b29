#include "game/battle/field/battle_seed.h"

#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zarn {
namespace {

// What the shared source gives after a battle is asked for with `seed`, `drawsWhileLoading` draws
// are made while it loads, and its mission starts.
std::vector<std::uint32_t> BattleDraws(std::uint32_t seed, int drawsWhileLoading) {
    engine::Random& random = engine::Random::Shared();
    random.InitState(seed);
    BattleSeed::Draw();
    for (int i = 0; i < drawsWhileLoading; ++i)
        random.NextUInt();
    BattleSeed::Apply();
    return {random.NextUInt(), random.NextUInt(), random.NextUInt()};
}

TEST(BattleSeedTest, TheSameRequestGivesTheSameBattleHoweverLongItLoads) {
    EXPECT_EQ(BattleDraws(21, 0), BattleDraws(21, 7));
    EXPECT_NE(BattleDraws(21, 0), BattleDraws(22, 0));
    EXPECT_FALSE(BattleSeed::Pending());
}

TEST(BattleSeedTest, AMissionWithoutARequestLeavesTheSourceAlone) {
    engine::Random& random = engine::Random::Shared();
    random.InitState(5);
    const engine::Random::State before = random.GetState();
    BattleSeed::Apply();
    EXPECT_EQ(random.GetState(), before);
}

} // namespace
} // namespace Zarn
