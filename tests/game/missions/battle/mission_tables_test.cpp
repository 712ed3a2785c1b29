/*
 * Checks how the mission tables turn their config text into waves, levels, terrain and pool
 * settings. The wave text parser comes first because the mission tables rely on the same notation.
 * Gaps are treated in two ways: missing optional numbers read as 0 and unknown waves or levels as
 * null, while a missing section or a malformed entry makes the load throw.
 */
#include "engine/base/errors.h"
#include "game/battle/modes/terrain_name_helper.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "game/missions/battle/wave_text.h"

#include "../../data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::CfgDataCollection;

class MissionTablesTest : public testing_support::ConfigFixture {};

// An entry is a level with an optional "x" and amount, so "5" means level 5 once. The amount stays
// in its own field: three entries give three units, not the four that the amounts add up to.
TEST_F(MissionTablesTest, AWaveTextCountsEachEntryOnceWithoutItsAmount) {
    const Zarn::AiWave wave = Zarn::ParseWaveText("3x2,5,7x1");
    ASSERT_EQ(wave.unitList.size(), 3U);
    EXPECT_EQ(wave.unitList[0].level, 3);
    EXPECT_EQ(wave.unitList[0].amount, 2);
    EXPECT_EQ(wave.unitList[1].level, 5);
    EXPECT_EQ(wave.unitList[1].amount, 1);
    EXPECT_EQ(wave.unitList[2].amount, 1);
    EXPECT_TRUE(Zarn::ParseWaveText("").unitList.empty());
    // Only a wholly empty text is an empty wave. A blank entry between commas or a missing number
    // on either side of the "x" is an error.
    for (const char* bad : {"3xa", "x2", "3,,4", "2x"})
        EXPECT_THROW(Zarn::ParseWaveText(bad), engine::FormatError) << bad;
}

TEST_F(MissionTablesTest, DrGhostWavesAreFoundByNumberAndTheHighestIsTheLast) {
    // The waves are out of order in the file, so both lookup and maximum must go by the number in
    // the key, not by position.
    WriteConfig("drGhostMission", R"({"waves": {"2": {"bsID": 8, "box": 3, "amt": 4, "wave": "5x4"},
                                                "1": {"amt": 2, "wave": "3x2"},
                                                "3": {"bsID": 12, "amt": 1, "wave": ""}}})");
    const auto table = CfgDataCollection::GetTextCfg<Zarn::DrGhostMissionCfgData>();
    EXPECT_EQ(table->MaxWave(), 3);
    ASSERT_NE(table->GetWaveData(2), nullptr);
    EXPECT_EQ(table->GetWaveData(2)->bossID, 8);
    EXPECT_EQ(table->GetWaveData(2)->boxLevel, 3);
    EXPECT_EQ(table->GetWaveData(1)->bossID, 0);
    EXPECT_TRUE(table->GetWaveData(3)->wave.unitList.empty());
    EXPECT_EQ(table->GetWaveData(4), nullptr);
    // Waves up to one past the given one: 2 + 4.
    EXPECT_EQ(table->GetMaxNpcAmount(1), 6);
}

TEST_F(MissionTablesTest, AMissionTableWithoutItsPartsFailsItsLoad) {
    // In turn: no waves, a wave without its text, a key that is no number, and an amount that is
    // no number.
    const char* broken[] = {
        R"({})",
        R"({"waves": {"1": {"amt": 2}}})",
        R"({"waves": {"one": {"wave": "3"}}})",
        R"({"waves": {"1": {"wave": "3xb"}}})",
    };
    for (const char* text : broken) {
        WriteConfig("drGhostMission", text);
        // The previous pass may have left a table loaded, so it is dropped to make the new text
        // count.
        CfgDataCollection::UnloadAll();
        EXPECT_ANY_THROW(CfgDataCollection::GetTextCfg<Zarn::DrGhostMissionCfgData>()) << text;
    }
    // The officer table needs both sections, and the last text has them but gives a level with
    // nothing except "pc".
    for (const char* text :
         {R"({"terrain": {}})", R"({"levels": {}})", R"({"levels": {"1": {"pc": "C"}}, "terrain": {}})"}) {
        WriteConfig("colSatoMission", text);
        CfgDataCollection::UnloadAll();
        EXPECT_ANY_THROW(CfgDataCollection::GetTextCfg<Zarn::ColSatoMissionCfgData>()) << text;
    }
}

TEST_F(MissionTablesTest, AnOfficerLevelReadsItsRowAndDrawsItsTerrainFromTheSeed) {
    WriteConfig("ltGenVictorMission", R"({"levels": {"1": {"bsID": 8, "time": 300, "lv": 15, "co": 1, "pc": "A",
                                                          "wave": ["3x2,5", "7"]},
                                                    "3": {"pc": "S", "wave": ["9"]}},
                                         "terrain": {"1": "1&3&5", "3": ""}})");
    const auto table = CfgDataCollection::GetTextCfg<Zarn::LtGenVictorMissionCfgData>();
    // The maximum is the highest level number, not the number of levels: level 2 is missing, so
    // callers must expect null below the maximum.
    EXPECT_EQ(table->MaxLevel(), 3);
    const Zarn::OfficerMissionLevelData* level = table->GetLevelData(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->displayLev, 15);
    EXPECT_EQ(level->collaborate, 1);
    EXPECT_EQ(level->limitPlaneCat, "A");
    // Each string in the list is one wave, whatever the number of entries inside it.
    EXPECT_EQ(level->MaxWave(), 2);
    EXPECT_EQ(table->GetLevelData(2), nullptr);
    // Seed 0 draws 8 first: the index at 8 mod 3 = 2.
    EXPECT_EQ(table->GetTerrain(1, 0), Zarn::TerrainNameHelper::GetTerrain(5));
    // A level without a terrain row falls back to HY, while level 3, whose row is empty, takes
    // terrain 0.
    EXPECT_EQ(table->GetTerrain(2, 0), Zarn::TerrainName::HY);
    EXPECT_EQ(table->GetTerrain(3, 0), Zarn::TerrainNameHelper::GetTerrain(0));
}

// Unlike the mission tables, this one loads with a key missing, so users of MaxWave must be ready
// for 0.
TEST_F(MissionTablesTest, DrGhostPoolKeysMissingReadAsNothing) {
    WriteConfig("drGhostPeriod", R"({"times": 3, "interval": "3600"})");
    const auto table = CfgDataCollection::GetTextCfg<Zarn::DrGhostCfgData>();
    EXPECT_EQ(table->AttackTimes(), 3);
    EXPECT_EQ(table->CoolingInterval(), 3600);
    EXPECT_EQ(table->MaxWave(), 0);
}

} // namespace
