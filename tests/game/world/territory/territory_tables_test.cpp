/*
 * Checks the tables that describe regions, bidding rules and battle rewards, first on small
 * configs from the fixture and last on the shipped content. The tests fetch a table through
 * CfgDataCollection::Get and compare its lookups, fallbacks and time windows with fixed values.
 * The tables are shared through that collection, so the last test unloads them before and after
 * its work. Times come from the fixture's At(day, hour, minute, second), where day 0 is Monday.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "game/data/config/platform_config.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_battle_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_region_record.h"

#include "territory_fixture.h"

namespace Zarn {
namespace {

// Both getters go to the collection at call time, so a test that needs its own config text must
// write it before it asks for the table.
class TerritoryTablesTest : public testing_support::TerritoryFixture {
protected:
    static std::shared_ptr<RealTerritoryCfgData> Regions() { return CfgDataCollection::Get<RealTerritoryCfgData>(); }
    static std::shared_ptr<TerritoryCfgData> Rules() { return CfgDataCollection::Get<TerritoryCfgData>(); }
};

TEST_F(TerritoryTablesTest, TheRegionTableReadsItsColumnsByName) {
    const auto regions = Regions();
    EXPECT_EQ(regions->AllArea(), (std::vector<std::int32_t>{1, 2})) << "areas in order of first appearance";
    // The ids are neither sorted nor grouped: 2001 stands between 1001 and 1002, so a caller that
    // needs an order has to sort.
    EXPECT_EQ(regions->GetAllTerritoryId(), (std::vector<std::int32_t>{1001, 2001, 1002, 1003, 2002, 2003}));
    const auto first = regions->GetTerritoryCfgItem(1001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ToString(), "id = 1001,tag = 1,level = 1,linkOthers = [1002,2001],rwd = JB:1000, c_ds = 10, "
                                 "c_df = 5, c_os = 20, c_of = 5, c_ocySc = 30, c_sc = 3, robotId = [1,2],isPeriphery "
                                 "= False");
    EXPECT_TRUE(regions->GetTerritoryCfgItem(1003)->isPeriphery);
    EXPECT_TRUE(regions->GetTerritoryCfgItem(1002)->robotId.empty());
    // An unknown id answers null, so callers must test the pointer before they use it.
    EXPECT_EQ(regions->GetTerritoryCfgItem(9999), nullptr);
    EXPECT_EQ(regions->GetAllTerritoryIdByLev(1), (std::vector<std::int32_t>{1001, 2001, 2002}));
    // Regions passed in are left out of the answer. 1001 links to 1002 and 2001; 1002 is in the
    // input and drops out, 2001 stays, and 1002 then adds 1003.
    EXPECT_EQ(regions->GetAllAdjacentId({1001, 1002}), (std::vector<std::int32_t>{2001, 1003}));
    // 4242 is not in the table and adds nothing; the other two ids still give their neighbours.
    EXPECT_EQ(regions->GetAllAdjacentId({1001, 2001, 4242}), (std::vector<std::int32_t>{1002, 2002, 2003}));
    EXPECT_EQ(regions->GetTerritoryPlaneCategory(1002), PlaneCategory::B);
    EXPECT_EQ(regions->GetTerritoryPlaneCategory(2003), PlaneCategory::S) << "the capital";
    // None stands for an unknown region as well as for a level without a class, so it does not
    // prove that the region exists.
    EXPECT_EQ(regions->GetTerritoryPlaneCategory(4242), PlaneCategory::None);

    // The columns may come in any order, and "type" may be left out.
    regions->LoadRegions(R"({"id": "lnk/lv/tag/rwd/c_ds/c_df/c_os/c_of/c_ocySc/c_sc/robot",
                             "3001": "3002/6/3/JB:1/1/1/1/1/1/1/"})");
    // The row is cut at the slashes and matched to the header by position: lnk 3002, lv 6, tag 3,
    // rwd JB:1, then six ones, and an empty robot list after the last slash.
    ASSERT_NE(regions->GetTerritoryCfgItem(3001), nullptr);
    EXPECT_EQ(regions->GetTerritoryCfgItem(3001)->tag, 3);
    EXPECT_FALSE(regions->GetTerritoryCfgItem(3001)->isPeriphery);
    EXPECT_EQ(regions->GetTerritoryPlaneCategory(3001), PlaneCategory::None) << "level 6 has no plane class";
}

// Loading is all or nothing. The first text has a good row before the one whose level is no
// number, the second lacks columns, and the third has no header row under "id". After each the
// table is empty, not half filled and not still holding the earlier regions.
TEST_F(TerritoryTablesTest, AFaultyRegionTableFailsAndLeavesNoRegions) {
    const auto regions = Regions();
    for (const char* text : {R"({"id": "tag/lv/lnk/rwd/c_ds/c_df/c_os/c_of/c_ocySc/c_sc/robot",
                                 "1": "1/1//JB:1/1/1/1/1/1/1/", "2": "1/high//JB:1/1/1/1/1/1/1/"})",
                             R"({"id": "tag/lv/lnk/rwd", "1": "1/1//JB:1"})", R"({"1": "1/1"})"}) {
        // A good load comes first, so that the empty lists below are the work of this failure and
        // not of the one before.
        regions->LoadRegions(std::string(kRegions));
        ASSERT_FALSE(regions->GetAllTerritoryId().empty());
        EXPECT_ANY_THROW(regions->LoadRegions(std::string(text))) << text;
        EXPECT_TRUE(regions->GetAllTerritoryId().empty()) << text;
        EXPECT_TRUE(regions->AllArea().empty()) << text;
    }
}

TEST_F(TerritoryTablesTest, TheRulesGivePricesWindowsAndColours) {
    const auto rules = Rules();
    EXPECT_EQ(rules->BidCntLimit(), 3);
    EXPECT_EQ(rules->MaxOwnTerritoryCount(), 5);
    EXPECT_EQ(rules->MemberCntPerGroup(), 4);
    // 152 hours are six days and eight hours.
    EXPECT_FLOAT_EQ(rules->WeeklyRwdTimeOffsetHours(), 152.0f);
    ASSERT_NE(rules->GetBidPriceCfgItem(2), nullptr);
    EXPECT_EQ(rules->GetBidPriceCfgItem(2)->ToString(), "basePrice = 1000,addPrice = 200,maxPrice = 10000");
    EXPECT_EQ(rules->GetBidPriceCfgItem(5), nullptr);
    // China gives one window for every area, under area 0.
    ASSERT_NE(rules->GetBidPeriodCfgItem(ServerRegion::China, 3), nullptr);
    EXPECT_EQ(rules->GetBidPeriodCfgItem(ServerRegion::China, 3)->ToString(),
              "startTimeOffset = 54, duration = 14, bidCloseDelay = 300");
    // Here an area without a window answers null, so callers cannot count on a period for every
    // area.
    EXPECT_EQ(rules->GetBidPeriodCfgItem(ServerRegion::Global, 3), nullptr);
    EXPECT_TRUE(rules->IsRelativeToFile("territoryMisc"));
    EXPECT_TRUE(rules->IsRelativeToFile("mapRegionColor"));

    // The season of the fixture is an old one: the old map's colours.
    EXPECT_EQ(rules->GetTerritoryCLR(0), std::nullopt);
    // Colours count from 1; index 0 above has none.
    EXPECT_EQ(rules->GetTerritoryCLR(1), "#3CC8FFA0");
    EXPECT_EQ(rules->GetTerritoryCLR(7), "#80FF00A0") << "an index past the end takes the last colour";
}

// A missing bidPrice, China section or bidPeriod stops the load, and so do a list in place of an
// object and text that is not JSON.
TEST_F(TerritoryTablesTest, RulesWithoutTheirSectionsDoNotLoad) {
    for (const char* text : {R"({"bidCntLimit": 3, "Global": {"bidPeriod": {}}, "China": {"bidPeriod": {}}})",
                             R"({"bidPrice": {}, "Global": {"bidPeriod": {}}})",
                             R"({"bidPrice": {}, "Global": {}, "China": {"bidPeriod": {}}})", "[]", "{broken"}) {
        // The text is written before the table is asked for, since the error is expected out of
        // Get itself.
        WriteConfig("territoryMisc", text);
        engine::LogCapture log;
        EXPECT_ANY_THROW(CfgDataCollection::Get<TerritoryCfgData>()) << text;
    }
}

// Global's west area: start Wednesday 20:00, nominal close 22:00, final close 22:10.
TEST_F(TerritoryTablesTest, ALateBidKeepsItsRegionOpenToTheSecondMinuteAfterIt) {
    struct Case {
        double now;
        // Time of the region's last bid, or 0 for none.
        double lastBid;
        bool open;
        // Seconds to the opening before the window, to the close inside it, and zero or less once
        // the region is shut.
        double seconds;
    };
    // The extension runs to the end of the minute after the bid's own: a bid at 21:59:30 gives
    // 22:01:00, and one at 21:58:59 gives 22:00:00, which adds nothing. A bid at 22:09:10 would
    // give 22:11:00 and is cut to 22:10:00. In the last row the count runs from the final close:
    // from 22:10 to midnight is 6600 seconds.
    const Case cases[] = {
        {At(2, 19), 0, false, 3600},                       // not yet open
        {At(2, 21, 30), 0, true, 1800},                    // open, to the nominal close
        {At(2, 22, 0, 1), 0, false, -1},                   // closed without a late bid
        {At(2, 22, 0, 30), At(2, 21, 59, 30), true, 30},   // a bid in the last minute: to 22:01
        {At(2, 22, 1), At(2, 21, 59, 30), true, 0},        // its extension's last second
        {At(2, 22, 1, 1), At(2, 21, 59, 30), false, -1},   // and past it
        {At(2, 22, 0, 30), At(2, 21, 58, 59), false, -30}, // a bid before the last minute does not count
        {At(2, 22, 9, 50), At(2, 22, 9, 10), true, 10},    // never past the final close
        {At(2, 22, 10), At(2, 22, 9, 10), false, 0},       // the final close shuts every region
        {At(3, 0), 0, false, -6600},
    };
    const auto rules = Rules();
    for (const Case& c : cases) {
        TerritoryRegionRecord record;
        record.bTime = c.lastBid;
        // No case expects 99, so a call that leaves seconds unset fails the check.
        double seconds = 99;
        // Subtracting kMonday prints the offset within the week instead of a long timestamp.
        EXPECT_EQ(rules->IsTerritoryInBidPeriod(&record, 1, c.now, seconds), c.open) << c.now - kMonday;
        EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.now - kMonday;
    }
    double seconds = 0;
    // 21:00 lies inside the window, so the refusal comes from the missing record alone.
    EXPECT_FALSE(rules->IsTerritoryInBidPeriod(nullptr, 1, At(2, 21), seconds));
    EXPECT_EQ(seconds, -1);
    EXPECT_FALSE(rules->IsTerritoryInBidPeriod(nullptr, 3, At(2, 21), seconds)) << "no window for area 3";

    // The area as a whole stays open to its final close.
    EXPECT_TRUE(rules->IsAreaInBidPeriod(1, At(2, 22, 5), seconds));
    EXPECT_EQ(seconds, 300);
    // The area still counts as open at 22:10:00 exactly, while the cases above have a region shut
    // in that same second.
    EXPECT_TRUE(rules->IsAreaInBidPeriod(1, At(2, 22, 10), seconds));
    EXPECT_FALSE(rules->IsAreaInBidPeriod(1, At(2, 22, 10, 1), seconds));
    EXPECT_EQ(seconds, -1);
    // An area without a window gives the same -1 as one a single second past its close; the number
    // alone does not tell them apart.
    EXPECT_FALSE(rules->IsAreaInBidPeriod(3, At(2, 21), seconds));
    EXPECT_EQ(seconds, -1);
    // The count goes to the final close at 22:10, not to the nominal one at 22:00.
    EXPECT_EQ(rules->GetSecondToArrange(1, At(2, 22)), 600);
    // A Sunday belongs to the week that began six days before it.
    EXPECT_EQ(rules->GetSecondToArrange(1, At(6, 22)), -4 * 86400 + 600);
}

TEST_F(TerritoryTablesTest, TheBattleTablesAnswerZeroOrNothingForWhatTheyLack) {
    // Row 2 has two values for three columns and its second is no number, so one row covers both
    // the unreadable and the missing element.
    WriteConfig("territoryBattleRwd", R"({"id": "winGold|loseGold|killGold", "1": "1200|600|100", "2": "1500|x"})");
    WriteConfig("territoryBattleChest", R"({"1": {"JB_Num": 2000, "XP_Num": 40, "LT_Num": 4}, "2": {"JB_Num": 3000}})");
    const auto rewards = CfgDataCollection::Get<TerritoryBattleRwdCfgData>();
    EXPECT_EQ(rewards->GetCfgValue(1, "killGold"), 100);
    EXPECT_EQ(rewards->GetCfgValue(2, "loseGold"), 0) << "an element that does not parse";
    EXPECT_EQ(rewards->GetCfgValue(2, "killGold"), 0) << "a short row";
    EXPECT_EQ(rewards->GetCfgValue(3, "winGold"), 0);
    EXPECT_EQ(rewards->GetCfgValue(1, "diamonds"), 0);
    const auto chests = CfgDataCollection::Get<TerritoryBattleChestCfgData>();
    ASSERT_NE(chests->GetChestRewardCfgItem(2), nullptr);
    // bpAmt is filled from LT_Num, the one key of row 1 that holds 4.
    EXPECT_EQ(chests->GetChestRewardCfgItem(1)->bpAmt, 4);
    // Row 2 gives JB_Num alone. An amount without its key is zero, while a row that does not exist
    // answers null.
    EXPECT_EQ(chests->GetChestRewardCfgItem(2)->chipAmt, 0);
    EXPECT_EQ(chests->GetChestRewardCfgItem(3), nullptr);
}

} // namespace
} // namespace Zarn

namespace Zarn {
namespace {

// The shipped rules agree with the constants of "miscCfg" and with the weekly calendar: each
// declaration window is the declaration phase of its area.
TEST(ShippedTerritoryRules, AgreeWithTheLimitsAndTheCalendar) {
    // Tables and server config data left by earlier tests could stand in for the shipped files, so
    // both are dropped before the first Get.
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    // Set up before the first load, so that errors logged during parsing count in the check near
    // the end.
    engine::LogCapture log;
    const auto rules = CfgDataCollection::Get<TerritoryCfgData>();
    const auto misc = CfgDataCollection::GetMiscCfgData();
    EXPECT_EQ(rules->BidCntLimit(), misc->MaxBidCnt());
    EXPECT_EQ(rules->MaxOwnTerritoryCount(), misc->HoldMaxTerritoryCnt());
    for (std::int32_t level = 1; level <= 5; ++level)
        EXPECT_NE(rules->GetBidPriceCfgItem(level), nullptr) << level;
    struct Window {
        ServerRegion region;
        std::int32_t area;
        float start, hours;
    };
    // Global's three windows follow one another: 62 + 8 = 70 and 70 + 8 = 78, so each area opens
    // as the one before it closes. China's areas 1 and 3 share one window.
    for (const Window& w : {Window{ServerRegion::China, 1, 54, 14}, Window{ServerRegion::China, 3, 54, 14},
                            Window{ServerRegion::Global, 1, 62, 8}, Window{ServerRegion::Global, 2, 70, 8},
                            Window{ServerRegion::Global, 3, 78, 8}}) {
        const BidPeriodCfgItem* period = rules->GetBidPeriodCfgItem(w.region, w.area);
        ASSERT_NE(period, nullptr) << w.area;
        // Whole hours of this size are exact in a float, so plain equality is enough.
        EXPECT_EQ(period->startTimeOffset, w.start) << w.area;
        EXPECT_EQ(period->duration, w.hours) << w.area;
    }
    EXPECT_EQ(CfgDataCollection::Get<RealTerritoryCfgData>()->AllArea(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(log.Errors(), 0);
    // Drops the shipped tables so that later tests do not find them in the collection.
    CfgDataCollection::UnloadAll();
}

} // namespace
} // namespace Zarn
