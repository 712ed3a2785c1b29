#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/terrain/terrain_data.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/terrain_name_helper.h"
#include "game/data/tables/cfg_data_collection.h"
#include "support/temp_folder.h"

#include "tests/game/battle/terrain/packed_terrain.h"
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace Zarn;
using engine::Vector3;

// Planes are born at least this far above the highest ground below their birth place.
constexpr float kClearance = 100.0f;
// Half the row of four versus seats, 600 apart.
constexpr float kVersusRowHalf = 1.5f * 600.0f;

using testing_support::PackedTerrain;

// The highest ground sample within `radius` (and one cell more) of (x, z), the sea counting as
// ground at sea level.
float HighestGround(const engine::TerrainData& data, float x, float z, float radius) {
    const float cell = data.CellSize();
    const Vector3 origin = data.Origin();
    const auto index = [&](float at, float from) {
        return std::clamp(static_cast<int>(std::floor((at - from) / cell)), 0, data.Samples() - 1);
    };
    float highest = data.SeaLevel();
    for (int row = index(z - radius - cell, origin.z); row <= index(z + radius + cell, origin.z); ++row)
        for (int column = index(x - radius - cell, origin.x); column <= index(x + radius + cell, origin.x); ++column)
            highest = std::max(highest, data.HeightAt(column, row));
    return highest;
}

struct Place {
    std::string what;
    Vector3 centre;
    // Reach of the random offset around the centre, sideways and up or down.
    float across = 0.0f;
    float vertical = 0.0f;
};

class ShippedBirthPointsTest : public ::testing::TestWithParam<TerrainName> {
protected:
    void SetUp() override { CfgDataCollection::UnloadAll(); }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

// Wherever a plane can be born or a wave can appear over the terrain, it is clear of the ground,
// below the computer pilots' ceiling and inside their flying area.
TEST_P(ShippedBirthPointsTest, EveryBirthPlaceLiesAboveTheGroundAndInsideThePlayArea) {
    const TerrainName terrain = GetParam();
    const auto data = PackedTerrain(terrain);
    ASSERT_TRUE(data);
    engine::LogCapture log;
    const auto table = CfgDataCollection::GetBirthPointCfgData();
    const auto limits = CfgDataCollection::GetEtcParamCfgData();
    ASSERT_TRUE(log.Entries().empty());

    std::vector<Place> places;
    for (const char* key : {"com", "duel", "sweep", "airRaid"}) {
        const AIBirthPoint* rule = table->GetAIBirthPoint(key);
        ASSERT_NE(rule, nullptr) << key;
        const float reach = static_cast<float>(std::max(0, rule->maxR - 1));
        for (const Vector3& point : table->Points())
            places.push_back({std::string("wave ") + key, point, reach, rule->randomY ? reach : 0.0f});
    }
    for (const char* prefix : {"com_", "pvp_"}) {
        const PlayerBirthPoint* ring = table->GetPlayerBirthPoint(prefix + ToString(terrain));
        ASSERT_NE(ring, nullptr) << prefix;
        places.push_back({std::string("player ") + prefix, ring->point, static_cast<float>(ring->maxR), 0.0f});
    }
    // The versus room seats one side at the versus entry and the other at its mirror image across
    // the terrain's middle, up to four a side in a row across it.
    const Vector3 versus = table->GetPlayerBirthPoint("pvp_" + ToString(terrain))->point;
    for (const float side : {1.0f, -1.0f})
        places.push_back({side > 0.0f ? "versus seats, blue" : "versus seats, red",
                          {versus.x, versus.y, side * versus.z},
                          kVersusRowHalf,
                          0.0f});

    for (const Place& place : places) {
        const Vector3 p = place.centre;
        SCOPED_TRACE(place.what + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z));
        EXPECT_GT(p.y - place.vertical, HighestGround(*data, p.x, p.z, place.across) + kClearance);
        EXPECT_LT(p.y + place.vertical, limits->aiLimitY());
        EXPECT_LT(std::hypot(p.x, p.z) + place.across, limits->aiLimitRangeXZ());
    }

    // A versus player revives anywhere at the height of the terrain's versus entry.
    const float reviveHeight = table->GetPlayerBirthPoint("pvp_" + ToString(terrain))->point.y;
    const float half = data->Size() * 0.5f;
    EXPECT_GT(reviveHeight, HighestGround(*data, 0, 0, half) + kClearance);
}

INSTANTIATE_TEST_SUITE_P(Terrains, ShippedBirthPointsTest,
                         ::testing::Values(TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS,
                                           TerrainName::HY, TerrainName::DXG, TerrainName::PY),
                         [](const auto& info) { return ToString(info.param); });

} // namespace
