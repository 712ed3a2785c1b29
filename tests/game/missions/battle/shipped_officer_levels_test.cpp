// The officers' shipped levels: each officer comes with his last wave and outranks the planes
// he leads.
#include "engine/device/paths.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Zarn;

// Runs against the content folder of the build instead of a temporary one, so a failure points at
// the data of a table and names its file and level.
class ShippedOfficerLevelsTest : public ::testing::Test {
protected:
    // Unloading on both sides keeps tables read under another content folder out of this test, and
    // these tables out of the next.
    void SetUp() override { CfgDataCollection::UnloadAll(); }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedOfficerLevelsTest, EachOfficerIsAtLeastTheGradeOfHisWaves) {
    const std::shared_ptr<OfficerMissionCfgData> tables[] = {CfgDataCollection::GetColSatoMissionCfgData(),
                                                             CfgDataCollection::GetLtGenVictorMissionCfgData()};
    for (const auto& table : tables) {
        ASSERT_TRUE(table);
        // An empty table would otherwise pass, because the loop below would not run once.
        ASSERT_GT(table->MaxLevel(), 0);
        for (std::int32_t level = 1; level <= table->MaxLevel(); ++level) {
            const OfficerMissionLevelData* row = table->GetLevelData(level);
            ASSERT_NE(row, nullptr) << table->ConfigFileName() << " level " << level;
            std::int32_t highest = 0;
            for (const AiWave& wave : row->waveList)
                for (const AiWaveUnit& unit : wave.unitList)
                    highest = std::max(highest, unit.level);
            // bossID is compared as a grade here: waves with units of level 12 and 15 need at
            // least 15, and a tie passes.
            EXPECT_GE(row->bossID, highest) << table->ConfigFileName() << " level " << level;
        }
    }
}

} // namespace
