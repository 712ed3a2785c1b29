/*
 * Tests the event that opens for a pilot who returns after a week or more: its login days, tasks
 * and store. Time passes through ComeBack, which moves the clock and logs in again, while the
 * pilot made at the start of each test goes on making the calls. The event is read back from the
 * stored profile after each step, through Event and Path. Amounts are seeded where a test needs to
 * pay, so that balances can be followed exactly.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/activities/return/return_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int32_t kNoEvent = -62701;
constexpr std::int32_t kNoSuchReward = -62702;
constexpr std::int32_t kAlreadyReceived = -62703;
constexpr std::int32_t kNotReached = -62704;
constexpr std::int32_t kRefreshUsedUp = -62705;
constexpr std::int32_t kSoldOut = -62706;
constexpr std::int32_t kNotOnOffer = -62707;
constexpr std::int64_t kDayMs = 86400LL * 1000;

// The event is stored as text; a profile without one gives an empty dictionary, which Path then
// reads as having no members.
engine::ValueDict Event(GamePilot& pilot) {
    const engine::ValueDict profile = pilot.Stored();
    const engine::Value* stored = profile.Find("ReturnEvent");
    if (stored == nullptr || !stored->Is<std::string>())
        return {};
    const auto parsed = engine::Json::Parse(stored->Get<std::string>());
    return *parsed.AsDict();
}

// Follows the keys inwards one dictionary at a time, so {"store", "buy", "2", "1"} reads the count
// bought of row 1 in store 2. A missing key, or a value on the way that is no dictionary, gives an
// empty value, which the tests read as zero.
engine::Value Path(const engine::ValueDict& dict, std::initializer_list<const char*> keys) {
    engine::Value value(std::make_shared<engine::ValueDict>(dict));
    for (const char* key : keys) {
        const auto inner = value.AsDict();
        const engine::Value* next = inner ? inner->Find(key) : nullptr;
        if (next == nullptr)
            return {};
        // A copy first: `next` lies inside the value it replaces.
        const engine::Value inner_value = *next;
        value = inner_value;
    }
    return value;
}

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

// Writes a whole dictionary as JSON, so that two profiles can be compared at once and shown when
// they differ.
std::string Text(const engine::ValueDict& dict) {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(dict)));
}

/// A pilot who logged in once and comes back after `days` days.
void ComeBack(TestServer& server, std::int32_t days) {
    // Creating a second GamePilot logs the same player in again; its effect stays in the stored
    // profile after the object is gone. With `days` at 0 it is another login on the same day.
    server.Clock().Advance(days * kDayMs);
    GamePilot again(server);
}

TEST(ReturnMethods, OnlyALoginAWeekOrMoreAfterTheLastOneOpensTheEvent) {
    TestServer server;
    GamePilot pilot(server);
    EXPECT_FALSE(Path(Event(pilot), {"stm"}).ToInt64());
    ComeBack(server, 6);
    EXPECT_FALSE(Path(Event(pilot), {"stm"}).ToInt64());
    EXPECT_EQ(Code(pilot.Call("ReturnLogic:ReceiveSumLogin", "1")), kNoEvent);
    // The seven days run from the login on day 6, not from the first one: each login starts the
    // wait again.
    ComeBack(server, 7);
    const engine::ValueDict opened = Event(pilot);
    EXPECT_GT(Path(opened, {"stm"}).ToInt64(), 0);
    // The login that opens the event already counts as its first day.
    EXPECT_EQ(Path(opened, {"sumLogin", "amt"}).ToInt32(), 1);
    EXPECT_EQ(Path(opened, {"store", "goods"}).AsList()->Count(), 6);
    // A second login the same day counts no second day; the next day's does.
    ComeBack(server, 0);
    EXPECT_EQ(Path(Event(pilot), {"sumLogin", "amt"}).ToInt32(), 1);
    ComeBack(server, 1);
    EXPECT_EQ(Path(Event(pilot), {"sumLogin", "amt"}).ToInt32(), 2);
    // Seven days on the event is over, and no login reopens it while it would still run.
    ComeBack(server, 6);
    EXPECT_EQ(Code(pilot.Call("ReturnLogic:ReceiveSumLogin", "1")), kNoEvent);
}

TEST(ReturnMethods, LoginDaysPayOnceAndOnlyOnceReached) {
    TestServer server;
    GamePilot pilot(server);
    ComeBack(server, 8);
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const auto first = pilot.Call("ReturnLogic:ReceiveSumLogin", "1");
    ASSERT_EQ(Code(first), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 5000);
    // Day n is recorded as bit n, so day 1 gives 2 and bit 0 stays unused.
    EXPECT_EQ(Path(Event(pilot), {"sumLogin", "rcv"}).ToInt32(), 1 << 1);
    // Real but unreached steps answer kNotReached. Numbers outside the table answer kNoSuchReward:
    // login days 0 and 8, task list 4, the fourth task of list 1, store 3 and row 5 of store 2.
    const struct {
        const char* method;
        const char* args;
        std::int32_t code;
    } refused[] = {
        {"ReturnLogic:ReceiveSumLogin", "1", kAlreadyReceived}, {"ReturnLogic:ReceiveSumLogin", "2", kNotReached},
        {"ReturnLogic:ReceiveSumLogin", "0", kNoSuchReward},    {"ReturnLogic:ReceiveSumLogin", "8", kNoSuchReward},
        {"ReturnLogic:ReceiveTaskRwd", "1,0", kNotReached},     {"ReturnLogic:ReceiveTaskRwd", "4,0", kNoSuchReward},
        {"ReturnLogic:ReceiveTaskRwd", "1,3", kNoSuchReward},   {"ReturnLogic:ReceiveGoodFortune", "", -62708},
        {"ReturnLogic:ReceiveSumRecharge", "1", kNotReached},   {"ReturnLogic:BuyInStore", "3,1", kNoSuchReward},
        {"ReturnLogic:BuyInStore", "2,5", kNoSuchReward},
    };
    // The whole profile is compared before and after, so a change made by any of the refused calls
    // would show, in whatever member.
    const engine::ValueDict before = pilot.Stored();
    for (const auto& probe : refused)
        EXPECT_EQ(Code(pilot.Call(probe.method, probe.args)), probe.code) << probe.method << " " << probe.args;
    EXPECT_EQ(Text(pilot.Stored()), Text(before));
    // Day 7 pays both its items.
    for (std::int32_t day = 2; day <= 7; ++day)
        ComeBack(server, 1);
    // Read after the six further logins, which bring the count from 1 to 7 while the event still
    // runs, so only the claim itself can account for the 100 diamonds.
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();
    const auto seventh = pilot.Call("ReturnLogic:ReceiveSumLogin", "7");
    ASSERT_EQ(Code(seventh), 0) << seventh.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 100);
    EXPECT_NE(seventh.At("_EtcRwd").ToString().find("CKey"), std::string::npos);
}

TEST(ReturnMethods, EveryDrawOfTheStoreShowsEachGoodOnce) {
    TestServer server;
    GamePilot pilot(server);
    ComeBack(server, 10);
    // The second and third refresh cost diamonds; without them the loop would stop at a refusal.
    pilot.Seed("Diamond", engine::Value(1000));
    const auto table = Zarn::CfgDataCollection::Get<Zarn::ReturnCfgData>();
    // The opening draw and each of the three refreshes.
    for (int refresh = 0; refresh <= 3; ++refresh) {
        if (refresh > 0)
            ASSERT_EQ(Code(pilot.Call("ReturnLogic:ManualRefreshStore", "")), 0);
        const auto goods = Path(Event(pilot), {"store", "goods"}).AsList();
        ASSERT_NE(goods, nullptr);
        std::set<std::string> shown;
        for (const engine::Value& good : *goods) {
            // The shelf holds row ids, and two rows may carry the same resource, so the resource
            // is what must not repeat. The table counts this store as 0, while BuyInStore calls it
            // 1.
            const Zarn::ReturnStoreInfo* row = table->GetStoreItem(0, good.ToInt32());
            ASSERT_NE(row, nullptr);
            // insert reports false in `second` when the resource is already in the set.
            EXPECT_TRUE(shown.insert(row->resId).second) << row->resId << " twice on one shelf: " << Text(Event(pilot));
        }
        EXPECT_EQ(goods->Count(), 6);
    }
}

TEST(ReturnMethods, TheStoreRefreshesFreeThenForTenDiamondsMoreEachTimeAndSellsUpToItsLimits) {
    TestServer server;
    GamePilot pilot(server);
    ComeBack(server, 10);
    pilot.Seed("Diamond", engine::Value(1000));
    // The three refreshes cost 0, 10 and 20 diamonds: 1000, 990, 970. The fourth is refused, and
    // rCnt stays at 3.
    ASSERT_EQ(Code(pilot.Call("ReturnLogic:ManualRefreshStore", "")), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 1000);
    ASSERT_EQ(Code(pilot.Call("ReturnLogic:ManualRefreshStore", "")), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 990);
    ASSERT_EQ(Code(pilot.Call("ReturnLogic:ManualRefreshStore", "")), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 970);
    EXPECT_EQ(Code(pilot.Call("ReturnLogic:ManualRefreshStore", "")), kRefreshUsedUp);
    EXPECT_EQ(Path(Event(pilot), {"store", "rCnt"}).ToInt32(), 3);

    // A row on offer sells for its price until its limit; one not on offer does not sell.
    const auto goods = Path(Event(pilot), {"store", "goods"}).AsList();
    std::int32_t hidden = 0;
    // Counting down leaves the lowest id that is not on the shelf. With 1, 2, 4, 5, 7 and 8 on
    // offer, `hidden` becomes 6 and then 3. Six goods out of eight ids leave at least two to find,
    // so 0 would mean the search failed.
    for (std::int32_t id = 8; id >= 1; --id) {
        bool on = false;
        for (const engine::Value& good : *goods)
            on = on || good.ToInt32() == id;
        if (!on)
            hidden = id;
    }
    ASSERT_NE(hidden, 0);
    EXPECT_EQ(Code(pilot.Call("ReturnLogic:BuyInStore", "1," + std::to_string(hidden))), kNotOnOffer);
    // The gold store's first row: 10000 gold for 2 blueprint props, three times.
    pilot.Seed("Gold", engine::Value(35000));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Code(pilot.Call("ReturnLogic:BuyInStore", "2,1")), 0);
    EXPECT_EQ(Code(pilot.Call("ReturnLogic:BuyInStore", "2,1")), kSoldOut);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 5000);
    EXPECT_EQ(Path(Event(pilot), {"store", "buy", "2", "1"}).ToInt32(), 3);
    // A price that cannot be paid, not even with diamonds, changes nothing.
    pilot.Seed("Gold", engine::Value(100));
    pilot.Seed("Diamond", engine::Value(0));
    EXPECT_EQ(Code(pilot.Call("ReturnLogic:BuyInStore", "2,2")), -50000);
    // No entry is made for a purchase that failed; the missing key reads as zero.
    EXPECT_FALSE(Path(Event(pilot), {"store", "buy", "2", "2"}).ToInt32());
}

TEST(ReturnMethods, TheDailyTasksCountBattlesAndStartAgainTheNextDay) {
    TestServer server;
    GamePilot pilot(server);
    ComeBack(server, 9);
    // Task kind 6 counts gold spent: the daily list's third task asks for 5000.
    pilot.Seed("Diamond", engine::Value(100));
    ASSERT_EQ(Code(pilot.Call("ReturnLogic:ManualRefreshStore", "")), 0);
    ASSERT_EQ(Code(pilot.Call("ReturnLogic:ManualRefreshStore", "")), 0);
    // Counts are kept by task kind. Kind 5 holds the diamonds spent, here 10, because the first
    // refresh was free; kind 0 holds 1 for the one login day so far.
    EXPECT_EQ(Path(Event(pilot), {"task", "amt", "5"}).ToInt32(), 10);
    EXPECT_EQ(Path(Event(pilot), {"task", "amt", "0"}).ToInt32(), 1);
    // Enough for the purchase of 10000 gold, which takes the count for kind 6 past the 5000 asked
    // for.
    pilot.Seed("Gold", engine::Value(20000));
    ASSERT_EQ(Code(pilot.Call("ReturnLogic:BuyInStore", "2,1")), 0);
    const auto claimed = pilot.Call("ReturnLogic:ReceiveTaskRwd", "1,2");
    ASSERT_EQ(Code(claimed), 0) << claimed.At("errorMsg").ToString();
    // The third task is number 2 in the call but sets bit 3, one place higher than its number, so
    // the list's claims read 8.
    EXPECT_EQ(Path(Event(pilot), {"task", "rcv", "1"}).ToInt32(), 1 << 3);
    EXPECT_EQ(Code(pilot.Call("ReturnLogic:ReceiveTaskRwd", "1,2")), kAlreadyReceived);
    // The next day the daily kinds and claims start afresh; the cumulative ones keep counting.
    ComeBack(server, 1);
    // Kind 6 and the claims of list 1 are gone, while the diamonds of kind 5 stay at 10 and the
    // new login raises kind 0 to 2.
    EXPECT_FALSE(Path(Event(pilot), {"task", "amt", "6"}).ToInt32());
    EXPECT_FALSE(Path(Event(pilot), {"task", "rcv", "1"}).ToInt32());
    EXPECT_EQ(Path(Event(pilot), {"task", "amt", "5"}).ToInt32(), 10);
    EXPECT_EQ(Path(Event(pilot), {"task", "amt", "0"}).ToInt32(), 2);
}

} // namespace
