// The war's clock and tables without a server: week keys, the late-bid extension, and the tables
// read as the client reads them.
#include "services/game/world/territory/territory_calendar.h"
#include "services/game/world/territory/territory_rules.h"
#include "services/support/territory_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

using namespace Zarn::Services;

/// Monday 8 January 2024 00:00 at UTC+8.
constexpr std::int64_t kMonday = 1704643200;

TEST(TerritoryCalendar, WeeksRunFromMondayMidnightInUtcPlusEight) {
    const struct {
        std::int64_t at;
        std::int32_t seq;
    } cases[] = {
        {kMonday, 240108},
        {kMonday + TerritoryCalendar::kWeek - 1, 240108},
        {kMonday + TerritoryCalendar::kWeek, 240115},
        {kMonday - 1, 240101},
        // Sunday 17:00 UTC is already Monday 01:00 of the next week on the territory clock.
        {kMonday + 3600, 240108},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerritoryCalendar::BidSeq(c.at), c.seq) << c.at;
    EXPECT_EQ(TerritoryCalendar::LastWeekBidSeq(kMonday - TerritoryCalendar::kWeek), 231225);
}

TEST(TerritoryCalendar, ALateBidKeepsItsRegionOpenUntilTheSecondMinuteAfterIt) {
    // Opens Wednesday 20:00 for two hours, with ten minutes of grace: shuts at 22:00, at 22:10 for good.
    const Zarn::BidPeriodCfgItem period{68, 2, 600};
    const auto window = TerritoryCalendar::WindowOf(period, kMonday + 3600);
    const std::int64_t close = kMonday + 70 * 3600;
    ASSERT_EQ(window.close, close);
    EXPECT_EQ(window.final, close + 600);
    const struct {
        std::int64_t bid;
        std::int64_t shuts;
    } cases[] = {
        {close - 30, close + 60},           // 21:59:30 keeps it to 22:01:00
        {close - 3600, close},              // an early bid changes nothing
        {close - 60, close},                // the last minute begins after 21:59:00
        {close + 9 * 60 + 10, close + 600}, // 22:09:10 would reach 22:11:00, beyond the grace
        {close + 700, close},               // after the final close it counts for nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerritoryCalendar::RegionClose(window, c.bid), c.shuts) << c.bid - close;
}

TEST(TerritoryCalendar, BattlesFallOnTheirAreasHour) {
    EXPECT_EQ(TerritoryCalendar::BattleTime(WarRegion::Global, 1, kMonday + 70 * 3600), kMonday + 134 * 3600);
    EXPECT_EQ(TerritoryCalendar::BattleTime(WarRegion::Global, 3, kMonday), kMonday + 150 * 3600);
    EXPECT_EQ(TerritoryCalendar::BattleTime(WarRegion::China, 1, kMonday), kMonday + 116 * 3600);
    EXPECT_EQ(TerritoryCalendar::BattleTime(WarRegion::China, 2, kMonday), kMonday + 140 * 3600);
    EXPECT_EQ(TerritoryCalendar::SeasonEnd(3) - TerritoryCalendar::SeasonStart(3), 4 * TerritoryCalendar::kWeek);
    EXPECT_EQ(TerritoryCalendar::SeasonId(TerritoryCalendar::SeasonStart(5) - 1), 4);
}

TEST(TerritoryRules, ReadTheTablesAsTheClientDoes) {
    const auto rules = TerritoryRules::Parse(territory_testing::kRegions, territory_testing::kRules);
    ASSERT_TRUE(rules->Usable());
    ASSERT_EQ(rules->Regions().size(), 9u);
    EXPECT_EQ(rules->Regions().front().id, 1001);
    const Zarn::TerritoryCfgItem* region = rules->Region(1002);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->level, 2);
    EXPECT_EQ(region->linkOthers, (std::vector<std::int32_t>{1001, 1003}));
    EXPECT_EQ(region->score_Occupy, 60);
    EXPECT_FALSE(region->isPeriphery);
    EXPECT_TRUE(rules->Region(1003)->isPeriphery);
    EXPECT_EQ(rules->Price(2)->basePrice, 2000); // a numeric text reads as its number
    EXPECT_EQ(rules->BidCntLimit(), 2);
    EXPECT_EQ(rules->Period(WarRegion::Global, 2)->startTimeOffset, 70);
    // China keeps one window for every area, under area 0.
    EXPECT_EQ(rules->Period(WarRegion::China, 3)->startTimeOffset, 54);
    EXPECT_EQ(rules->Period(WarRegion::Global, 9), nullptr);

    // A table that lacks a column, or holds a field that is no integer, gives no regions at all.
    EXPECT_FALSE(TerritoryRules::Parse(R"({"id":"tag/lv","1001":"1/1"})", territory_testing::kRules)->Usable());
    EXPECT_FALSE(TerritoryRules::Parse(R"({"id":"tag/lv/lnk/rwd/c_ds/c_df/c_os/c_of/c_ocySc/c_sc/robot",)"
                                       R"("1001":"1/x/2///1/1/1/1/1/1/"})",
                                       territory_testing::kRules)
                     ->Usable());
    EXPECT_FALSE(TerritoryRules::Parse(territory_testing::kRegions, "[]")->Usable());
}

} // namespace

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TerritoryRules, TheShippedMapsAreWarsTheServerCanRun) {
    const auto folder = std::filesystem::path(CW_SOURCE_DIR) / "content" / "config" / "world" / "territory";
    for (const char* name : {"territory.json", "territoryOld.json"}) {
        const auto rules = TerritoryRules::Parse(ReadFile(folder / name), territory_testing::kRules);
        ASSERT_TRUE(rules->Usable()) << name;
        std::map<std::int32_t, int> firstLevel;
        for (const Zarn::TerritoryCfgItem& region : rules->Regions()) {
            if (region.level == 1)
                ++firstLevel[region.tag];
            for (const std::int32_t link : region.linkOthers)
                EXPECT_NE(rules->Region(link), nullptr) << name << ": " << region.id << " links to " << link;
        }
        // A team that holds nothing in an area starts there on a level-1 region.
        EXPECT_EQ(firstLevel.size(), 3u) << name;
    }
}

} // namespace
