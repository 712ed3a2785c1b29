/*
 * Checks the shipped air-raid tables against the shipped terrains, one run per terrain. For each
 * level, the packs list coordinate indices for the terrain, the coordinate table turns each index
 * into a position, and that position is compared with the height sampled from the terrain's packed
 * data. The placements are counted by unit type and then held against the amounts in the level's
 * row. The tables live in the shared CfgDataCollection, so the fixture unloads it around each
 * test.
 */
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/physics/height_field.h"
#include "engine/terrain/terrain_data.h"
#include "game/battle/modes/etc_unit_coord_cfg_data.h"
#include "game/battle/modes/map_air_raid_unit_coord_mgr.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/modes/terrain_name_helper.h"
#include "game/data/tables/cfg_data_collection.h"
#include "support/temp_folder.h"

#include "tests/game/battle/terrain/packed_terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace Zarn;

using testing_support::PackedTerrain;

class ShippedGroundUnitPlacesTest : public ::testing::TestWithParam<TerrainName> {
protected:
    void SetUp() override { CfgDataCollection::UnloadAll(); }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    // A member is built before SetUp and destroyed after TearDown, so the content directory is in
    // force whenever tables are loaded or unloaded.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

// Every air-raid level places at least the targets it asks for on each terrain, each at a place
// the coordinate table has; guns, sites and radars stand on the ground (or the sea), balloons float
// clear of it, and all of them lie inside the flying area.
TEST_P(ShippedGroundUnitPlacesTest, EveryAirRaidTargetStandsOnItsTerrain) {
    const TerrainName terrain = GetParam();
    const auto data = PackedTerrain(terrain);
    ASSERT_TRUE(data);
    const auto field = data->MakeHeightField();
    // Capturing starts before the first table is loaded, so errors logged while loading count in
    // the last check too.
    engine::LogCapture log;
    const auto packs = CfgDataCollection::GetTextCfg<MapAirRaidUnitCoordMgr>();
    const auto coords = CfgDataCollection::GetTextCfg<EtcUnitCoordCfgData>();
    const auto levels = CfgDataCollection::GetTextCfg<MapAirRaidDataMgr>();

    // Levels count up from 1, and the first number without a row ends the walk.
    for (std::int32_t level = 1; const Map_AirRaidData* row = levels->GetAirRaidData(level); ++level) {
        std::map<SpecificType, std::int32_t> placed;
        for (const auto& pack : packs->GetEtcUnitPackList(level)) {
            for (const std::int32_t index : pack.GetCoordIdxList(terrain)) {
                SCOPED_TRACE("level " + std::to_string(level) + " index " + std::to_string(index));
                const Coord coord = coords->GetUnitCoord(terrain, pack.unitType, index);
                const engine::Vector3 at = coord.Position;
                // Where the seabed lies below the sea, the sea level is the surface to stand on.
                const float ground = std::max(field->SampleHeight(at.x, at.z), data->SeaLevel());
                if (pack.unitType == SpecificType::BalloonBomb)
                    EXPECT_GT(at.y, ground + 100.0f);
                else
                    EXPECT_NEAR(at.y, ground, 0.5f);
                // Horizontal distance from the origin: (3000, 2000) is about 3606 and passes,
                // (3000, 3000) is about 4243 and fails.
                EXPECT_LT(std::hypot(at.x, at.z), 4000.0f);
                ++placed[pack.unitType];
            }
        }
        // A type that was never placed reads as 0 here, so it fails the comparison instead of
        // throwing.
        for (const auto& [type, amount] : row->tagetAmt)
            EXPECT_GE(placed[type], amount) << "level " << level << " lacks targets on " << ToString(terrain);
    }
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "")) << "every place is in the table";
}

INSTANTIATE_TEST_SUITE_P(Terrains, ShippedGroundUnitPlacesTest,
                         ::testing::Values(TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS,
                                           TerrainName::HY, TerrainName::DXG, TerrainName::PY),
                         [](const auto& info) { return ToString(info.param); });

} // namespace
