/*
 * Drives the daily window, daily share and festival share claims through a test pilot and checks
 * the reply codes and the gold stored afterwards. Each test starts its own server, sets the clock
 * first and then lets the pilot call, since the same claim is refused or paid depending on the
 * hour and day. Share counts are seeded straight into the pilot's stored OAProfile, dated with the
 * server's clock.
 */
#include "services/game/activities/activity_calendar.h"
#include "services/support/game_pilot.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/reward_tasks/festival_share_cfg_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int64_t kDayMs = 86400LL * 1000;
// 2024-01-01 was a Monday.
constexpr std::int64_t kMonday = 1704067200;
// In seconds, like kMonday and NowSeconds, whereas kDayMs is in the milliseconds that Advance
// takes.
constexpr std::int64_t kWeek = 7 * 86400;

/// Moves the server's clock on to the next Monday at `hour`:00 UTC, the zone of the test pilots,
/// so that the days a test moves through stay within one festival week.
void ToNextMonday(TestServer& server, std::int64_t hour) {
    const std::int64_t now = server.Clock().NowSeconds();
    // The + 1 makes the result strictly later than now, so the clock moves forward even from a
    // Monday midnight. From Thursday 2024-01-04 the division gives 0 and the target is Monday
    // 2024-01-08.
    const std::int64_t monday = kMonday + ((now - kMonday) / kWeek + 1) * kWeek;
    server.Clock().Advance((monday + hour * 3600 - now) * 1000);
}

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

TEST(DailyRewardMethods, AWindowPaysOnceADayWhileItIsOpenFromItsFirstSecond) {
    TestServer server;
    server.MoveToHourOfDay(11);
    GamePilot pilot(server);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveDailyPeriodRwd", "0")), -62301) << "lunch is served from 12:00";
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveDailyPeriodRwd", "7")), -62102) << "no such window";
    server.MoveToHourOfDay(12);
    // Read after the two refusals, so the 500 below can come from lunch alone.
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const auto lunch = pilot.Call("OALogic:ReceiveDailyPeriodRwd", "0");
    ASSERT_EQ(Code(lunch), 0) << lunch.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 500);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveDailyPeriodRwd", "0")), -62104) << "once a day";
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveDailyPeriodRwd", "1")), -62301) << "dinner is later";
    server.Clock().Advance(kDayMs);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveDailyPeriodRwd", "0")), 0) << "a new day, a new lunch";
}

TEST(DailyRewardMethods, AShareRewardWaitsForTheDaysSharesAndIsPaidOnce) {
    TestServer server;
    ToNextMonday(server, 10);
    GamePilot pilot(server);
    const std::int64_t now = server.Clock().NowSeconds();
    // The seeded festival record must carry the id of the period active at this very moment, so it
    // is looked up rather than fixed.
    const auto period = Zarn::Services::ActivityCalendar::Table<Zarn::FestivalShareCfgData>(now)->GetActivePeriod(
        engine::DateTime::FromUnixSeconds(static_cast<double>(now)));
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveDailyShareRwd", "")), -62103) << "nothing shared today";

    const std::string today = std::to_string(now);
    const std::string festival = std::to_string(period->id);
    // One share satisfies the daily claim, while the festival count of 2 stays one short of its
    // three.
    pilot.Seed("OAProfile",
               std::string(R"({"DailyShare":{"tm":)" + today + R"(,"amt":1,"rcv":0,"tc":4},)" +
                           R"("FestivalShare":{"id":)" + festival + R"(,"tm":)" + today + R"(,"amt":2,"rcv":0}})"));
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    ASSERT_EQ(Code(pilot.Call("OALogic:ReceiveDailyShareRwd", "")), 0);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 100);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveDailyShareRwd", "")), -62104);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalShareRwd", "")), -62103) << "two shares of three";

    pilot.Seed("OAProfile",
               std::string(R"({"FestivalShare":{"id":)" + festival + R"(,"tm":)" + today + R"(,"amt":3,"rcv":0}})"));
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalShareRwd", "")), 0);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalShareRwd", "")), -62104);
    // Tuesday is still in the same festival week, so only the date of the shares has gone stale.
    // The code turns from -62104 to -62103: yesterday's receipt no longer answers for today
    // either.
    server.Clock().Advance(kDayMs);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalShareRwd", "")), -62103) << "yesterday's shares do not count";
}

} // namespace
