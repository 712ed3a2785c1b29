#pragma once

#include "game/net/rpc_code.h"
#include "services/game/world/territory/territory_calendar.h"
#include "services/game/world/territory/territory_store.h"
#include "services/server_context.h"
#include "services/support/team_mate.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace territory_testing {

using Zarn::Services::TerritoryCalendar::Monday;

/// A small war map: west 1001 to 1005 (1004 and 1005 apart from the rest, 1003 an outer
/// region), middle 2001 and 2002, east 3001 and 3002. Score columns differ per region so that a score shows where it
/// came from.
inline constexpr const char* kRegions = R"({
  "id": "tag/lv/lnk/rwd/c_ds/c_df/c_os/c_of/c_ocySc/c_sc/robot/type",
  "1001": "1/1/1002/gold:100/10/2/20/3/50/7/1,2/0",
  "1002": "1/2/1001,1003/gold:200/11/2/21/3/60/8/1/0",
  "1003": "1/1/1002/gold:300/12/2/22/3/70/9/1/1",
  "1004": "1/1/1005/gold:400,moneyT:40/13/2/23/4/80/10/1/0",
  "1005": "1/2/1004/gold:500/14/2/24/5/90/11/1/0",
  "2001": "2/1/2002/gold:100/10/2/20/3/50/7/1/0",
  "2002": "2/2/2001/gold:200/10/2/20/3/50/7/1/0",
  "3001": "3/1/3002/gold:100/10/2/20/3/50/7/1/0",
  "3002": "3/2/3001/gold:200/10/2/20/3/50/7/1/0"
})";

/// Prices by level, two bids and three regions a team, rewards on Sunday 12:00, one member a
/// group; Global's areas open at 62, 70 and 78 h for 8 h with 300 s of grace, China's at 54 h
/// for 14 h.
inline constexpr const char* kRules = R"({
  "bidPrice": {"1": {"base": 1000, "add": 1000, "max": 5000}, "2": {"base": "2000", "add": 1000, "max": 8000}},
  "bidCntLimit": 2,
  "maxOwnTerritoryCount": 3,
  "weeklyRwdTimeOffsetHours": 156,
  "memberCntPerGroup": 1,
  "Global": {"bidPeriod": {"1": {"start": 62, "duration": 8, "delay": 300},
                           "2": {"start": 70, "duration": 8, "delay": 300},
                           "3": {"start": 78, "duration": 8, "delay": 300}}},
  "China": {"bidPeriod": {"0": {"start": 54, "duration": 14, "delay": 300}}}
})";

inline constexpr const char* kChests = R"({"1": {"LT_Num": 0, "XP_Num": 30, "JB_Num": 700},
                                         "2": {"LT_Num": 0, "XP_Num": 50, "JB_Num": 900}})";

inline void WriteTables(testing_support::TestServer& server) {
    const auto folder = server.Data().Path() / "config";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "territory.json") << kRegions;
    std::ofstream(folder / "territoryMisc.json") << kRules;
    std::ofstream(folder / "territoryBattleChest.json") << kChests;
}

/// Moves the held server clock to `hours` (and `seconds`) into its current war week, or into a
/// later one.
inline void MoveToWeekHour(testing_support::TestServer& server, double hours, std::int64_t seconds = 0,
                           int weeksOn = 0) {
    const std::int64_t now = server.Clock().NowSeconds();
    const std::int64_t target = Monday(now) + weeksOn * Zarn::Services::TerritoryCalendar::kWeek +
                                static_cast<std::int64_t>(hours * 3600) + seconds;
    server.Clock().Advance((target - now) * 1000);
}

/// Moves the held clock to the first Monday of the next territory season, so that a test has a
/// whole season of weeks ahead whatever day it runs.
inline void StartSeason(testing_support::TestServer& server) {
    using namespace Zarn::Services;
    const std::int64_t now = server.Clock().NowSeconds();
    const std::int64_t start = TerritoryCalendar::SeasonStart(TerritoryCalendar::SeasonId(now) + 1);
    server.Clock().Advance((start + 3600 - now) * 1000);
}

inline std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

/// The reason of a refused bid; Success when the reply names none.
inline Zarn::TerritoryDeclare Reason(const engine::ValueDict& reply) {
    return static_cast<Zarn::TerritoryDeclare>(reply.Contains("#Error") ? reply.At("#Error").ToInt32() : 0);
}

/// A region's row in a reply, when the reply carries it.
inline std::optional<engine::ValueList> RowOf(const engine::ValueDict& reply, std::int32_t region) {
    const engine::Value* rows = reply.Find("#Territory");
    if (rows == nullptr || !rows->AsList())
        return std::nullopt;
    for (const engine::Value& row : *rows->AsList())
        if (row.AsList() && (*row.AsList())[0].ToInt32() == region)
            return *row.AsList();
    return std::nullopt;
}

inline Zarn::Services::TerritoryTeam TeamPart(testing_support::TestServer& server, std::int64_t teamId) {
    Zarn::Services::TerritoryTeam team;
    server.Server().RunOnServerThread(
        [&] { team = Zarn::Services::TerritoryStore(server.Server().Context().Database()).Team(teamId); });
    return team;
}

inline void GiveMoney(testing_support::TestServer& server, std::int64_t teamId, std::int64_t money) {
    server.Server().RunOnServerThread([&] {
        Zarn::Services::TerritoryStore store(server.Server().Context().Database());
        auto team = store.Team(teamId);
        team.money = money;
        store.Save(team);
    });
}

inline Zarn::Services::RegionRecord Record(testing_support::TestServer& server, std::int32_t region) {
    Zarn::Services::RegionRecord record;
    server.Server().RunOnServerThread(
        [&] { record = Zarn::Services::TerritoryStore(server.Server().Context().Database()).Region(region).value(); });
    return record;
}

/// Puts a region into a team's hands, as a won battle would.
inline void GiveRegion(testing_support::TestServer& server, std::int32_t region, std::int64_t teamId) {
    server.Server().RunOnServerThread([&] {
        Zarn::Services::TerritoryStore store(server.Server().Context().Database());
        auto record = store.Region(region).value();
        record.owner = teamId;
        record.tTime = server.Clock().NowSeconds();
        store.Save(record);
    });
}

inline std::string HostOf(testing_support::Mate& mate) {
    return mate.Stored().At("HostName").ToString();
}

} // namespace territory_testing
