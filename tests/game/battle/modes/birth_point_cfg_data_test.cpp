/*
 * Checks how a table of birth points is parsed and how positions are drawn from it for AI units,
 * players and versus revives, along with the helper that draws terrains. A small JSON text is
 * loaded, and its distances are chosen so that each expected position can be worked out by hand. A
 * game mode, and for players a terrain, is turned into a key that selects a rule with a minimum
 * distance or a ring of radii. Random results are drawn repeatedly and checked against their
 * bounds, and missing rules lead to a default and a logged error.
 */
#include "engine/base/log.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/camp.h"
#include "game/battle/modes/terrain_name_helper.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Zarn;
using engine::Vector3;

// Leaves out the height, because a player's ring lies in the x-z plane and its height comes from
// the rule.
float Horizontal(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Three points straight out along x at 100, 300 and 500 from the origin.
constexpr const char* kLine = R"json({
    "points": {"a": "100,1000,0", "b": "(300, 1000, 0)", "c": "500,1000,0"},
    "player": {"com_HL": {"point": "0,800,-3000", "minR": "100", "maxR": 200, "euler": "0,90,0"}},
    "ai": {"com": {"minDis": 300, "minR": 0, "maxR": 1, "useSec": 1, "randomY": 0},
           "duel": {"minDis": 50, "minR": 40, "maxR": 41, "useSec": 0, "randomY": 1}}})json";

// The table loaded here mixes notations on purpose: points with and without brackets, and radii as
// numbers and as strings. The expected values hold for both.
class BirthPointTest : public ::testing::Test {
protected:
    void SetUp() override { table.LoadConfig(std::string(kLine)); }
    BirthPointCfgData table;
};

TEST_F(BirthPointTest, NearbyPointsLieBeyondTheDistanceNearestFirst) {
    const Vector3 base(0, 1000, 0);
    // From the origin the points lie at 100, 300 and 500. The one at exactly 300 is left out, so
    // the limit itself does not qualify.
    EXPECT_EQ(table.GetNearbyPositionList(base, 300).size(), 1u);
    EXPECT_EQ(table.GetClosetPostion(base, 300), Vector3(500, 1000, 0));
    // With a single candidate there is no second nearest, and the nearest stands in for it. With a
    // distance of 0 three points qualify and the second is the one at 300.
    EXPECT_EQ(table.GetSecondClosetPostion(base, 300), Vector3(500, 1000, 0));
    EXPECT_EQ(table.GetSecondClosetPostion(base, 0), Vector3(300, 1000, 0));
    EXPECT_EQ(table.GetClosetPostion(base, 600), table.GetDefaultPoint());
    // Indexes out of range are clamped to the ends and do not wrap: 7 gives the last point, where
    // a remainder of 7 by 3 would give the middle one.
    EXPECT_EQ(table.GetCfgBirthPoint(7), Vector3(500, 1000, 0));
    EXPECT_EQ(table.GetCfgBirthPoint(-2), Vector3(100, 1000, 0));
}

TEST_F(BirthPointTest, EveryThirdUnitOfAWaveTakesTheSecondNearestPoint) {
    const Vector3 base(-100, 1000, 0);
    for (int index = 0; index <= 9; ++index) {
        // The base lies 200, 400 and 600 from the points. The passed distance of 100 takes
        // precedence over the rule's 300, which would have excluded the nearest point. Radii from
        // 0 up to but not including 1 leave no offset, so the positions can be compared exactly.
        const Vector3 point = table.GetAIPoint(base, GameMode::Map_Survival, 100, index);
        // Index 0 is divisible by 3 as well but still takes the nearest point; the second nearest
        // goes to 3, 6 and 9.
        const bool second = index > 0 && index % 3 == 0;
        EXPECT_EQ(point, second ? Vector3(300, 1000, 0) : Vector3(100, 1000, 0)) << index;
    }
    // The rule's own distance, and a three-dimensional offset of its radius.
    const Vector3 duel = table.GetAIPoint(base, GameMode::Map_Duel, 0);
    // A radius from 40 up to but not including 41 is always 40, which makes a random direction
    // testable by its distance.
    EXPECT_NEAR((duel - Vector3(100, 1000, 0)).Magnitude(), 40.0f, 0.01f);
}

TEST_F(BirthPointTest, KeysFollowTheGameMode) {
    struct Case {
        GameMode mode;
        const char* ai;
        const char* player;
    };
    // Modes without an AI key of their own share com. The player key distinguishes just versus
    // from the rest and appends the terrain.
    const Case cases[] = {
        {GameMode::PVP_1v1, "pvp", "pvp_HM"},         {GameMode::PVP_4v4, "pvp", "pvp_HM"},
        {GameMode::Map_Duel, "duel", "com_HM"},       {GameMode::Map_Sweep, "sweep", "com_HM"},
        {GameMode::Map_AirRaid, "airRaid", "com_HM"}, {GameMode::Map_Survival, "com", "com_HM"},
        {GameMode::DrGhost, "com", "com_HM"},         {GameMode::Territory, "com", "com_HM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BirthPointCfgData::AIKey(c.mode), c.ai);
        EXPECT_EQ(BirthPointCfgData::PlayerKey(c.mode, TerrainName::HM), c.player);
    }
}

TEST_F(BirthPointTest, ThePlayerIsBornOnItsRingOrAtTheDefaultWithAnError) {
    std::set<int> distances;
    for (int draw = 0; draw < 400; ++draw) {
        const Vector3 point = table.GetPlayerPoint(GameMode::Map_Boss, TerrainName::HL);
        EXPECT_FLOAT_EQ(point.y, 800.0f);
        // Rounding removes the floating-point error of the sine and cosine, so the set holds whole
        // radii.
        distances.insert(static_cast<int>(std::lround(Horizontal(point, {0, 800, -3000}))));
    }
    EXPECT_EQ(*distances.begin(), 100);
    // The upper radius of 200 is exclusive, so the largest possible draw is 199.
    EXPECT_EQ(*distances.rbegin(), 199);
    EXPECT_EQ(table.GetPlayerAngle(GameMode::Map_Boss, TerrainName::HL), Vector3(0, 90, 0));

    // The capture has to exist before the two failing lookups. The table has neither com_PY nor
    // pvp_HL, and each lookup logs one error: the position falls back to the default point and the
    // angle to zero.
    engine::LogCapture log;
    EXPECT_EQ(table.GetPlayerPoint(GameMode::Map_Boss, TerrainName::PY), table.GetDefaultPoint());
    EXPECT_EQ(table.GetPlayerAngle(GameMode::PVP_1v1, TerrainName::HL), Vector3());
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "Map_Boss   PY 数据错误");
}

TEST_F(BirthPointTest, RandomBirthPointsUseEachPointOnceBeforeRepeating) {
    const std::vector<Vector3> points = table.GetRandomBirthPoints(5);
    ASSERT_EQ(points.size(), 5u);
    // The x values identify the points, and the set ignores their order. Asking for 5 of 3 points
    // needs a second round after the first three are used up.
    std::set<float> firstThree{points[0].x, points[1].x, points[2].x};
    EXPECT_EQ(firstThree, (std::set<float>{100, 300, 500}));
    EXPECT_TRUE(table.GetRandomBirthPoints(0).empty());
    // An index outside the list, on either side, gives the same central position instead of
    // failing.
    EXPECT_EQ(table.GetPVPInitPoint(6), Vector3(0, 2000, 0));
    EXPECT_EQ(table.GetPVPInitPoint(-1), Vector3(0, 2000, 0));
    EXPECT_EQ(table.GetPVPInitPoint(1), Vector3(-2000, 2000, 2000));
}

TEST(BirthPointReviveTest, AVersusPlayerRevivesNearTheFirstEnemyAwayFromTheSecond) {
    BirthPointCfgData table;
    table.LoadConfig(std::string(R"({"points": {"a": "0,1500,0"},
        "player": {"pvp_XS": {"point": "0,900,0", "minR": 0, "maxR": 1, "euler": "0,0,0"}},
        "ai": {"pvp": {"minDis": 1500, "minR": 1000, "maxR": 1001}}})"));
    // Without enemies there is nothing to measure from, so the camp's fixed position is used.
    EXPECT_EQ(table.GetPVPRevivePoint(TerrainName::XS, Camp::Red, {}), Vector3(2000, 2000, -2000));
    const Vector3 first(100, 1200, 100), second(-900, 1200, 100);
    for (int draw = 0; draw < 50; ++draw) {
        const Vector3 point = table.GetPVPRevivePoint(TerrainName::XS, Camp::Blue, {first, second});
        // The height comes from the player rule's 900 and not from the enemy's 1200, while the
        // distance of 1000 comes from the AI rule's radius.
        EXPECT_FLOAT_EQ(point.y, 900.0f);
        EXPECT_NEAR(Horizontal(point, first), 1000.0f, 0.5f);
    }
    // Far outside the flying area the nearest listed point beyond the rule's distance stands in.
    const Vector3 edge(9000, 1200, 9000);
    EXPECT_EQ(table.GetPVPRevivePoint(TerrainName::XS, Camp::Blue, {edge}), table.GetDefaultPoint());
}

TEST(TerrainNameHelperTest, IndexesAndDraws) {
    struct Case {
        int index;
        TerrainName terrain;
        bool defined;
    };
    // Indexes 0 to 6 are defined. Outside them GetTerrain still returns a terrain, HY, so a caller
    // has to ask IsDefinedTerrain to tell the fallback from a real index.
    const Case cases[] = {{0, TerrainName::HL, true},  {3, TerrainName::XS, true},   {6, TerrainName::PY, true},
                          {7, TerrainName::HY, false}, {-1, TerrainName::HY, false}, {100, TerrainName::HY, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TerrainNameHelper::GetTerrain(c.index), c.terrain) << c.index;
        EXPECT_EQ(TerrainNameHelper::IsDefinedTerrain(c.index), c.defined) << c.index;
    }

    std::set<TerrainName> seen;
    for (int draw = 0; draw < 300; ++draw) {
        // The helper remembers its last draw in static state, so the order of these calls matters.
        // The excluding draw updates that memory too: the second one avoids `next`, no longer
        // `last`.
        const TerrainName last = TerrainNameHelper::GenerateRandomTerrain();
        EXPECT_EQ(TerrainNameHelper::GetTerrain(TerrainNameHelper::LastRandomTerrainIndex()), last);
        const TerrainName next = TerrainNameHelper::GenerateRandomTerrainExcludLast();
        EXPECT_NE(next, last);
        EXPECT_NE(TerrainNameHelper::GenerateRandomTerrainExcludLast(), next);
        seen.insert(next);
    }
    // Excluding the last terrain must not put any of the seven permanently out of reach.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(TerrainNameComparer()(TerrainName::DXG), 5u);
}

} // namespace
