/*
 * Two small JSON tables, given as text, are loaded and then queried. The first groups target packs
 * by level and gives each pack its coordinate indices per terrain; the second turns a terrain, a
 * unit type and an index into a position and angle. Bad or missing data is checked through both
 * the returned value and the captured log.
 */
#include "engine/base/log.h"
#include "game/battle/modes/etc_unit_attr_utils.h"
#include "game/battle/modes/etc_unit_coord_cfg_data.h"
#include "game/battle/modes/map_air_raid_unit_coord_mgr.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;

// Keys read as level, then pack number: "3_1" and "3_2" both land in level 3, and "4_1" in level
// 4. In "HL:1,2#HG:5" the '#' separates terrains, so HL gets indices 1 and 2, and HG gets 5. An
// unlisted terrain or level gives an empty list.
TEST(AirRaidPlacement, PacksListTheirPlacesPerTerrainAndPlacesHaveCoordinates) {
    MapAirRaidUnitCoordMgr packs;
    packs.LoadConfig(std::string(R"({"3_1": {"ut": "AAGun", "ul": 2, "p": "HL:1,2#HG:5"},
        "4_1": {"ut": "RadarUnit", "ul": 1, "p": "HL:0,3"}, "3_2": {"ut": "AAMissile", "ul": 1, "p": "XS:7"},
        "note": "not a pack"})"));
    const auto level3 = packs.GetEtcUnitPackList(3);
    ASSERT_EQ(level3.size(), 2u);
    EXPECT_EQ(level3[0].unitType, SpecificType::AAGun);
    EXPECT_EQ(level3[0].GetCoordIdxList(TerrainName::HL), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(level3[0].GetCoordIdxList(TerrainName::HG), (std::vector<std::int32_t>{5}));
    EXPECT_TRUE(level3[0].GetCoordIdxList(TerrainName::PY).empty());
    EXPECT_EQ(level3[1].packIdx, 2);
    EXPECT_EQ(packs.GetEtcUnitPackList(4)[0].GetCoordIdxList(TerrainName::HL), (std::vector<std::int32_t>{0, 3}));
    EXPECT_TRUE(packs.GetEtcUnitPackList(9).empty());

    EtcUnitCoordCfgData places;
    places.LoadConfig(std::string(R"({"HL": {"AAGun_1": "(10,20,30)&0,90,0", "RadarUnit_2": "1,2,3&4,5,6"}})"));
    const Coord gun = places.GetUnitCoord(TerrainName::HL, SpecificType::AAGun, 1);
    EXPECT_EQ(gun.Position.z, 30.0f);
    EXPECT_EQ(gun.Angle.y, 90.0f);
    engine::LogCapture log;
    // Only RadarUnit_2 is listed, so index 3 misses. The lookup still returns a coordinate, at
    // height 1000, and logs the key it tried.
    const Coord missing = places.GetUnitCoord(TerrainName::HL, SpecificType::RadarUnit, 3);
    EXPECT_EQ(missing.Position.y, 1000.0f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "HL_RadarUnit_3   未配置."));
}

TEST(AirRaidPlacement, AFaultKeepsWhatWasReadAndKillGoldNamesKindsWithoutIt) {
    engine::LogCapture log;
    MapAirRaidUnitCoordMgr packs;
    // "Tank" is no known type, so reading ends at "1_2". Pack "1_1" stays and the valid "1_3" is
    // not reached, which leaves one pack instead of two.
    packs.LoadConfig(std::string(R"({"1_1": {"ut": "AAGun", "ul": 1, "p": "HL:1"},
        "1_2": {"ut": "Tank", "ul": 1, "p": "HL:2"}, "1_3": {"ut": "AAGun", "ul": 1, "p": "HL:3"}})"));
    EXPECT_EQ(packs.GetEtcUnitPackList(1).size(), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "map_airRaidCoord"));

    for (SpecificType kind : {SpecificType::Planes, SpecificType::Pilotless, SpecificType::None})
        EXPECT_EQ(EtcUnitAttrUtils::GetKillEtcUnitRewardGold(kind, 1), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Pilotless 未配置."));
}

} // namespace
