/*
 * Checks the three map tables that CfgDataCollection hands out, and the weighted draw of a
 * production row. The fixture tests write a small JSON config first and only then ask for the
 * table, because the request is what loads it. Malformed entries are mixed in with good ones to
 * pin down how much of a table survives them. The last test turns from written configs to the
 * content directory of the build, and unloads the tables before and after so that neither side
 * sees the other's data.
 */
#include "engine/base/log.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/world/map/map_building_cfg_mgr.h"
#include "game/world/map/map_refresh_cfg_data.h"
#include "game/world/map/map_resource_produce_mgr.h"

#include "game/data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using MapTablesTest = testing_support::ConfigFixture;

TEST_F(MapTablesTest, PositionsReadTheTerrainBeforeTheCommaAndAMalformedEntryEndsTheLoad) {
    // The text up to the first comma is the terrain, so p1 gives 3. p4 is well formed and stands
    // last on purpose: its absence shows that the load stopped, not that p4 was refused.
    WriteConfig("mapPosCfg", R"({"p1": "3,2,1_1", "p2": "9,2,1_1", "p3": "1", "p4": "2,3"})");
    const auto table = CfgDataCollection::GetMapBuildingCfgMgr();
    EXPECT_EQ(table->GetScene("p1"), 3) << "XS";
    EXPECT_FALSE(table->SceneDic().contains("p2")) << "9 is no terrain";
    EXPECT_FALSE(table->SceneDic().contains("p4")) << "the load ended at p3, which has no comma";
    EXPECT_EQ(table->GetScene("nowhere"), 0) << "an unknown position fights over HL";
}

TEST_F(MapTablesTest, BossUnlocksByPlayerLevel) {
    // The lookup is by exact level: 2 lies between the listed 1 and 5 and still gives 0, not the
    // boss of level 1. The plain number under "other" must not upset the load.
    WriteConfig("mapRefresh", R"({"boss": {"1": 1, "5": 2, "5": 3}, "other": 7})");
    const auto table = CfgDataCollection::GetMapRefreshCfgData();
    EXPECT_EQ(table->GetUnlockBossAtPlayerLevel(1), 1);
    EXPECT_EQ(table->GetUnlockBossAtPlayerLevel(5), 3) << "a later duplicate wins";
    EXPECT_EQ(table->GetUnlockBossAtPlayerLevel(2), 0);
}

TEST_F(MapTablesTest, ProductionRowsTakeTheirDefaultsAndRejectMismatchedLists) {
    // Row 1 leaves out its interval, row 2 has two weights for one resource, and row 3 is valid
    // but comes after the bad row.
    WriteConfig("map_resourceProduce", R"({"1": {"amt": 3, "resCat": "JB,XP", "resProb": "60,40"},
                                         "2": {"itv": 60, "resCat": "gold", "resProb": "1,2"},
                                         "3": {"itv": 60, "resCat": "gold", "resProb": "1"}})");
    // The load error goes to the first caller; the rows before the bad one stay.
    EXPECT_THROW(CfgDataCollection::GetMapResourceProduceMgr(), std::exception);
    // The config is unchanged, so parsing it again would throw again; this call must return the
    // table that the failed load left behind.
    const auto table = CfgDataCollection::GetMapResourceProduceMgr();
    const Map_ResourcesProduceData* row = table->GetResourcesProduceData(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->interval, 2147483647) << "a row without a step never completes one";
    EXPECT_EQ(row->amount, 3);
    EXPECT_EQ(row->resource, (std::vector<std::string>{"gold", "T1"})) << "ids are normalised";
    EXPECT_EQ(table->GetResourcesProduceData(2), nullptr) << "more weights than resources is rejected";
    EXPECT_EQ(table->GetResourcesProduceData(3), nullptr) << "the load stopped at the bad row";
    EXPECT_EQ(table->GetResourcesProduceData(99), nullptr);
}

// The weights lie end to end along the draws: with 50 and 50, draws 0 to 49 give the first
// resource and 50 to 99 the second. With 10 and 1 the total is 11, so draw 10 is the last one in
// range.
TEST(MapResourcesProduceData, EachResourceCoversAsManyDrawsAsItsWeight) {
    struct Case {
        std::vector<std::string> resources;
        std::vector<std::int32_t> weights;
        std::int64_t draw;
        const char* picked;
    };
    const Case cases[] = {
        {{"gold", "T1"}, {50, 50}, 0, "gold"},
        {{"gold", "T1"}, {50, 50}, 49, "gold"},
        {{"gold", "T1"}, {50, 50}, 50, "T1"},
        {{"gold", "T1"}, {50, 50}, 99, "T1"},
        {{"gold", "T1"}, {0, 10}, 0, "T1"},  // weight 0 is never drawn
        {{"gold", "T1"}, {10, 1}, 10, "T1"}, // a last weight of 1 is drawn
        {{"T1", "gold"}, {0, 0}, 0, "T1"},   // nothing to weigh: the first
        {{}, {}, 0, "gold"},
    };
    for (const Case& item : cases) {
        Map_ResourcesProduceData row;
        row.resource = item.resources;
        row.resourceProb = item.weights;
        EXPECT_EQ(row.PickResource(item.draw), item.picked) << "draw " << item.draw;
    }
    // The draw inside GetRandomResources is random, hence the repeats; with weights 0 and 5 no
    // draw may land on gold.
    Map_ResourcesProduceData row;
    row.resource = {"gold", "T1"};
    row.resourceProb = {0, 5};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(row.GetRandomResources(), "T1");
}

TEST(MapTables, TheShippedTablesLoadWithoutErrors) {
    // The variable has to be set before the tables are unloaded and requested again, or they would
    // come from another directory.
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    CfgDataCollection::UnloadAll();
    EXPECT_EQ(CfgDataCollection::GetMapBuildingCfgMgr()->SceneDic().size(), 8u);
    EXPECT_EQ(CfgDataCollection::GetMapRefreshCfgData()->GetUnlockBossAtPlayerLevel(1), 1);
    EXPECT_EQ(CfgDataCollection::GetMapResourceProduceMgr()->DataList().size(), 2u);
    CfgDataCollection::UnloadAll();
}

} // namespace
} // namespace Zarn
