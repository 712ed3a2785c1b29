/*
 * Plays the weekly login gift and the token exchange against a test server, calling the methods by
 * name as a pilot would. Each test first moves the clock to a Monday, then asks the calendar's
 * table which festival is open, so the ids it sends are those of the running week. Replies are
 * judged by their code, and the stored profile is read again to see what was really paid or taken.
 */
#include "services/game/activities/activity_calendar.h"
#include "services/support/game_pilot.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/festival/festival_exchange_cfg_data.h"
#include "game/activities/festival/festival_login_rwd_cfg_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;
using Zarn::Services::ActivityCalendar;

// Milliseconds, as the clock's Advance takes them; the two constants below are in seconds, as
// NowSeconds gives them.
constexpr std::int64_t kDayMs = 86400LL * 1000;
// 2024-01-01 was a Monday.
constexpr std::int64_t kMonday = 1704067200;
constexpr std::int64_t kWeek = 7 * 86400;

/// Moves the server's clock on to the next Monday at `hour`:00 UTC, the zone of the test pilots,
/// so that the days a test moves through stay within one festival week.
void ToNextMonday(TestServer& server, std::int64_t hour) {
    // Whole weeks since a known Monday, plus one, give a Monday that is still to come even when
    // today is one. Ten days after kMonday the division gives 1, so the target is kMonday plus 14
    // days; with `hour` 10 the clock moves on 4 days and 10 hours.
    const std::int64_t now = server.Clock().NowSeconds();
    const std::int64_t monday = kMonday + ((now - kMonday) / kWeek + 1) * kWeek;
    server.Clock().Advance((monday + hour * 3600 - now) * 1000);
}

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

// The holdings are JSON text inside the profile, so they are parsed on each call. A missing
// record, a text that is no object and an unknown resource all count as 0.
std::int32_t Held(GamePilot& pilot, const std::string& resId) {
    const engine::ValueDict stored = pilot.Stored();
    const engine::Value* misc = stored.Find("MiscRes");
    if (misc == nullptr)
        return 0;
    const auto holdings = engine::Json::Parse(misc->ToString()).AsDict();
    const engine::Value* held = holdings != nullptr ? holdings->Find(resId) : nullptr;
    return held != nullptr ? held->ToInt32() : 0;
}

engine::DateTime Now(TestServer& server) {
    return engine::DateTime::FromUnixSeconds(static_cast<double>(server.Clock().NowSeconds()));
}

std::string Args(std::int32_t first, std::int32_t second) {
    return std::to_string(first) + "," + std::to_string(second);
}

TEST(FestivalMethods, TheLoginGiftIsOneDayADayInOrderAndNeverTwice) {
    TestServer server;
    ToNextMonday(server, 10);
    GamePilot pilot(server);
    const auto festival = ActivityCalendar::Table<Zarn::FestivalLoginRwdCfgData>(server.Clock().NowSeconds())
                              ->GetActiveFestival(Now(server));
    ASSERT_NE(festival, nullptr) << "a login festival runs every week";
    const std::int32_t id = festival->id;
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();

    // The three refusals come before any claim and each breaks one rule: the order of days, the
    // festival's id, the range of days. The gold and token checks after the first paid claim would
    // also show if one of them had paid.
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalLoginRwd", Args(id, 2))), -62103) << "day 1 comes first";
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalLoginRwd", Args(id + 1, 1))), -62101) << "not the open festival";
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalLoginRwd", Args(id, 8))), -62102) << "the festival has 7 days";
    const auto first = pilot.Call("OALogic:ReceiveFestivalLoginRwd", Args(id, 1));
    ASSERT_EQ(Code(first), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 1000);
    EXPECT_EQ(Held(pilot, "_R-SkyToken"), 10) << "the day's festival tokens";
    // The reply carries the record as text, which needs parsing; FestivalLogin inside it is then
    // already a dictionary.
    const auto record = engine::Json::Parse(first.At("OAProfile").ToString()).AsDict();
    EXPECT_EQ(record->At("FestivalLogin").AsDict()->At("day").ToInt32(), 1);

    // Day 2 now has its turn, so the code differs from the -62103 above: what is missing is the
    // next calendar day, not the day before it.
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalLoginRwd", Args(id, 2))), -62302) << "day 2 waits for midnight";
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalLoginRwd", Args(id, 1))), -62104) << "day 1 is paid";
    // From Monday 10:00 to Tuesday 10:00, which is past midnight but inside the same festival, so
    // `id` stays good.
    server.Clock().Advance(kDayMs);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFestivalLoginRwd", Args(id, 2))), 0);
    EXPECT_EQ(Held(pilot, "_R-SkyToken"), 20);
}

TEST(FestivalMethods, AnOfferIsExchangedForWhatIsHeldUpToItsLimit) {
    TestServer server;
    ToNextMonday(server, 10);
    GamePilot pilot(server);
    const auto period = ActivityCalendar::Table<Zarn::FestivalExchangeCfgData>(server.Clock().NowSeconds())
                            ->GetActivePeriod(Now(server));
    ASSERT_NE(period, nullptr) << "an exchange festival runs every week";
    const std::int32_t id = period->id;
    const Zarn::FestivalExchangeVoucher* offer = period->GetFestivalExchangeVoucher(1);
    ASSERT_NE(offer, nullptr);
    // The counts below rest on this limit: two exchanges, a refusal over the price, a third
    // exchange, and then the refusal over the limit.
    ASSERT_EQ(offer->maxExchangeTimes, 3);
    // 25 tokens at 10 an exchange pay for two and leave 5, while the gold grows by 3000 each time,
    // 6000 in all.
    pilot.Seed("MiscRes", std::string(R"({"_R-SkyToken":25})"));
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();

    EXPECT_EQ(Code(pilot.Call("OALogic:FestivalExchange", Args(id, 9))), -62102) << "no such offer";
    EXPECT_EQ(Code(pilot.Call("OALogic:FestivalExchange", Args(id - 1, 1))), -62101) << "a past festival";
    for (int exchange = 1; exchange <= 2; ++exchange) {
        const auto reply = pilot.Call("OALogic:FestivalExchange", Args(id, 1));
        ASSERT_EQ(Code(reply), 0) << reply.At("errorMsg").ToString();
    }
    EXPECT_EQ(Held(pilot, "_R-SkyToken"), 5);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 6000);
    EXPECT_EQ(Code(pilot.Call("OALogic:FestivalExchange", Args(id, 1))), -50000) << "five tokens do not pay ten";
    EXPECT_EQ(Held(pilot, "_R-SkyToken"), 5) << "the refusal took nothing";

    // Only the holdings are replaced. The two exchanges stay on record, so one more is allowed and
    // the next is refused with 90 tokens still in hand.
    pilot.Seed("MiscRes", std::string(R"({"_R-SkyToken":100})"));
    EXPECT_EQ(Code(pilot.Call("OALogic:FestivalExchange", Args(id, 1))), 0);
    EXPECT_EQ(Code(pilot.Call("OALogic:FestivalExchange", Args(id, 1))), -62303) << "three is the limit";
    EXPECT_EQ(Held(pilot, "_R-SkyToken"), 90);
    const engine::ValueDict stored = pilot.Stored();
    const auto record = engine::Json::Parse(stored.At("OAProfile").ToString()).AsDict();
    const auto exchanges = record->At("FesExc").AsDict();
    EXPECT_EQ(exchanges->At("id").ToInt32(), id);
    // The count is kept under the offer's id as text. Two exchanges and one more make 3; the
    // refused calls are not counted.
    EXPECT_EQ(exchanges->At("et").AsDict()->At("1").ToInt32(), 3);
}

} // namespace
