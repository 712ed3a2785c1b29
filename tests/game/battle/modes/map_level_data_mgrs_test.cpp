/*
 * Checks how the campaign level tables are read, both those with one JSON object per level and
 * those with one '|'-separated row per level. Most tests load a table from text and look a level
 * up by number, where a null pointer means the level is not there. Tables differ in what a fault
 * does: some throw out of the load, others log it and keep the levels read so far. The last test
 * loads the shipped files through the shared table cache instead.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/data/tables/cfg_data_collection.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Zarn;

// An exception from LoadConfig passes straight through to the caller, which the throw checks below
// depend on; the half-filled table is freed on the way.
template <typename Table>
std::unique_ptr<Table> Loaded(const std::string& text) {
    auto table = std::make_unique<Table>();
    table->LoadConfig(text);
    return table;
}

TEST(MapLevelTables, ObjectFormReadsEveryModeKeyAndTheCommonOnes) {
    auto boss = std::make_unique<MapBossDataMgr>();
    // Numbers may be quoted or bare: "12" and 9 are both read as integers. Each string in "wave"
    // is one wave and its commas separate units, so "5,7x2" is one level 5 unit plus two of level
    // 7, an amount of 1 being assumed without an "x".
    boss->LoadConfig(std::string(R"({"3": {"bsID": "12", "lv": 9, "wave": ["5,7x2", "4"], "rwd2": "gold:800",
                                           "rScale": "2", "time": 360, "rwd": "gold:480,diamond:5"}})"));
    const Map_BossData* level = boss->GetBossData(3);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->bossID, 12);
    EXPECT_EQ(level->box, 0) << "a level without \"box\" has none";
    EXPECT_FLOAT_EQ(level->rewardScale, 2.0f);
    EXPECT_EQ(level->time, 360);
    ASSERT_EQ(level->reward.size(), 2u);
    EXPECT_EQ(level->reward[1].CostType, "diamond");
    EXPECT_EQ(level->reward[1].CostValue, 5);
    ASSERT_EQ(level->MaxWave(), 2);
    ASSERT_EQ(level->waveList[0].unitList.size(), 2u);
    EXPECT_EQ(level->waveList[0].unitList[0].level, 5);
    EXPECT_EQ(level->waveList[0].unitList[0].amount, 1);
    EXPECT_EQ(level->waveList[0].unitList[1].level, 7);
    EXPECT_EQ(level->waveList[0].unitList[1].amount, 2);
    EXPECT_EQ(boss->GetBossData(4), nullptr) << "a level the table lacks is none";

    // Plane lists come as an array, while the player's plane is a single string.
    auto spy = Loaded<MapSpyDataMgr>(R"({"1": {"aiPlaneLev": 2, "aiPlane": ["C01", "C02"], "playerPlaneLev": 5,
        "playerPlane": "C03", "rScale": "1", "time": 240, "rwd": "gold:340"}})");
    ASSERT_NE(spy->GetSpyData(1), nullptr);
    EXPECT_EQ(spy->GetSpyData(1)->aiPlaneList, (std::vector<std::string>{"C01", "C02"}));
    EXPECT_EQ(spy->GetSpyData(1)->playerPlane, "C03");
}

TEST(MapLevelTables, FaultsFailTheLoadOrAreLoggedByTable) {
    // Boss, duel, spy and the row tables other than air raid let the fault through.
    EXPECT_ANY_THROW(Loaded<MapBossDataMgr>(R"({"1": {"bsID": 1, "lv": 1, "rwd2": "", "rScale": 1, "time": 1,
                                                "rwd": ""}})"))
        << "a boss level without waves";
    // "2x" starts with a digit, so a lenient parser would accept it as 2; here it must throw.
    EXPECT_ANY_THROW(Loaded<MapDuelDataMgr>(R"({"1": {"aiLev": "2x", "aiID": "C02", "rvl": 1, "rScale": 1,
                                                "time": 1, "rwd": ""}})"))
        << "integers are read strictly";
    EXPECT_ANY_THROW(Loaded<MapSweepDataMgr>(R"({"id": "h", "1": "1|1|1|2|Balloon|1|3|4|0.5|6|1|300|gold:1"})"))
        << "a target type that is no SpecificType";

    // Defence logs and keeps what it read before the fault.
    engine::LogCapture log;
    // Level 2 lacks maxAiAmt and tgtAiAmt, which ends the load there. Level 1 stays usable, and
    // level 3 is missing although its own data is complete.
    auto defence = Loaded<MapDefenceDataMgr>(R"({"1": {"aiLev": 1, "maxAiAmt": 2, "tgtAiAmt": 3, "rScale": "1",
        "time": 300, "rwd": "gold:300"}, "2": {"aiLev": 1, "rScale": "1", "time": 300, "rwd": ""},
        "3": {"aiLev": 1, "maxAiAmt": 2, "tgtAiAmt": 3, "rScale": "1", "time": 300, "rwd": ""}})");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "大地图-防卫 数据解析错误"));
    EXPECT_NE(defence->GetDefenceData(1), nullptr);
    EXPECT_EQ(defence->GetDefenceData(3), nullptr) << "the rest of the file is skipped";
}

TEST(MapLevelTables, RowFormsKeepTheirFieldOrders) {
    // In a row '&' separates waves, so "3&4x2&5" makes three: one unit of level 3, two of level 4,
    // one of level 5. The "id" entry is the header and holds no level.
    auto survival = Loaded<MapSurvivalDataMgr>(R"({"id": "h", "1": "1|3&4x2&5|300|2|gold:10"})");
    const Map_SurvivalData* waves = survival->GetSurvivalData(1);
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->MaxWave(), 3);
    EXPECT_EQ(waves->waveList[1].unitList[0].level, 4);
    EXPECT_EQ(waves->waveList[1].unitList[0].amount, 2);
    EXPECT_EQ(waves->time, 300) << "survival puts time before rScale";
    EXPECT_FLOAT_EQ(waves->rewardScale, 2.0f);

    // Time is the twelfth field and rScale the thirteenth, in the same order as survival; swapping
    // them would give a 2 second level with a reward scale of 300.
    auto pilotless = Loaded<MapPilotlessDataMgr>(R"({"id": "h", "1": "1|1|2|1|2|2|4|2|3|3|4|300|2|gold:10"})");
    ASSERT_NE(pilotless->GetPilotlessData(1), nullptr);
    EXPECT_EQ(pilotless->GetPilotlessData(1)->time, 300);
    EXPECT_FLOAT_EQ(pilotless->GetPilotlessData(1)->rewardScale, 2.0f);

    // The fifth field lists types and the sixth their amounts, paired by position: AAGun 2,
    // RadarUnit 1, then AAGun 7, which is dropped because AAGun already has an amount.
    auto raid = Loaded<MapAirRaidDataMgr>(R"({"id": "h", "1": "1|1|4|1|AAGun,RadarUnit,AAGun|2,1,7|3|300|gold:1"})");
    const Map_AirRaidData* targets = raid->GetAirRaidData(1);
    ASSERT_NE(targets, nullptr);
    EXPECT_FLOAT_EQ(targets->rewardScale, 3.0f) << "air raid puts rScale before time";
    EXPECT_EQ(targets->time, 300);
    EXPECT_EQ(targets->tagetAmt.at(SpecificType::AAGun), 2) << "a repeated type keeps its first amount";
    EXPECT_EQ(targets->tagetAmt.at(SpecificType::RadarUnit), 1);

    engine::LogCapture log;
    // Two types against one amount: no pair is kept, not even the first, but the rest of the row
    // is still read.
    auto uneven = Loaded<MapAirRaidDataMgr>(R"({"id": "h", "1": "1|1|4|1|AAGun,RadarUnit|2|1|300|gold:1"})");
    ASSERT_NE(uneven->GetAirRaidData(1), nullptr) << "the row is still stored";
    EXPECT_TRUE(uneven->GetAirRaidData(1)->tagetAmt.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "KeyList's count is not equal to ValueList's count"));

    engine::LogCapture noHeader;
    // One entry is set aside for the header when the slots are counted, so two rows without a
    // header have room for one. Row 1 is stored; row 2 is logged as a parse error.
    auto headless = Loaded<MapAirRaidDataMgr>(R"({"1": "1|1|4|1|AAGun|2|1|300|", "2": "2|1|4|1|AAGun|2|1|300|"})");
    EXPECT_NE(headless->GetAirRaidData(1), nullptr);
    EXPECT_EQ(headless->GetAirRaidData(2), nullptr) << "without the header the last row finds no slot";
    EXPECT_TRUE(noHeader.Has(engine::LogLevel::Error, "大地图-空袭 数据解析错误"));
}

// The shipped first chapter: every table loads without an error and its first levels are there.
TEST(MapLevelTables, ShippedTablesLoad) {
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    // Tables are cached between tests, so an earlier test's table could stand in for the shipped
    // file. The matching call at the end keeps the shipped ones from later tests.
    CfgDataCollection::UnloadAll();
    engine::LogCapture log;
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapDefenceDataMgr>()->GetDefenceData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapBlitzDataMgr>()->GetBlitzData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapDuelDataMgr>()->GetDuelData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapSpyDataMgr>()->GetSpyData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapBossDataMgr>()->GetBossData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapSurvivalDataMgr>()->GetSurvivalData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapSweepDataMgr>()->GetSweepData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapPilotlessDataMgr>()->GetPilotlessData(1), nullptr);
    EXPECT_NE(CfgDataCollection::GetTextCfg<MapAirRaidDataMgr>()->GetAirRaidData(1), nullptr);
    // Finding level 1 is not enough, because a table that logs its faults would still hold level 1
    // after failing on a later one.
    EXPECT_FALSE(log.Has(engine::LogLevel::Error));
    CfgDataCollection::UnloadAll();
}

} // namespace
