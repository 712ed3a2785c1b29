/*
 * Drives the task, chest and achievement calls through a logged-in pilot and checks both the
 * replies and the stored profile. The fixture fixes the hour of the day before the login draws the
 * tasks; tests then move the server clock or write counts straight into the profile instead of
 * playing battles. Profile records travel as JSON text inside string fields, so the helpers parse
 * them before reading and write them back as text.
 */
#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/net/rpc_code.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// Text that parses to something other than an object is reported as a failure under its key, and
// an empty dictionary comes back so that the helper itself never dereferences null.
engine::ValueDict Object(const engine::ValueDict& reply, const std::string& key) {
    const auto parsed = engine::Json::Parse(reply.At(key).ToString()).AsDict();
    EXPECT_NE(parsed, nullptr) << key;
    return parsed ? *parsed : engine::ValueDict();
}

// The slot must exist: both lookups are dereferenced without a check. The record comes back as a
// copy.
engine::ValueDict SlotOf(const engine::ValueDict& tasks, const std::string& slot) {
    return *tasks.At("slot").AsDict()->At(slot).AsDict();
}

class TaskMethodsTest : public ::testing::Test {
protected:
    /// The slots as the stored profile holds them.
    engine::ValueDict Tasks() { return *engine::Json::Parse(pilot.Stored().At("CommonTask").ToString()).AsDict(); }
    /// Puts a slot's count at its value, as battles would have.
    void SetCount(const std::string& slot, std::int32_t count) {
        // The whole record is read, changed and written back, because the profile keeps it as one
        // string; the other slots keep their tasks and counts.
        engine::ValueDict tasks = Tasks();
        tasks.At("slot").AsDict()->At(slot).AsDict()->Set("cur", count);
        pilot.Seed("CommonTask", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(tasks))));
    }
    std::int32_t Code(const std::string& method, const std::string& args) {
        return pilot.Call(method, args).At("code").ToInt32();
    }

    TestServer server;
    /// A slot's half hour and the day's chests stay within the day, whenever the test runs.
    bool morning = (server.MoveToHourOfDay(10), true);
    // Declared after the clock move because members are initialised in declaration order: the
    // login made here must draw the tasks at the hour already set.
    GamePilot pilot{server};
};

TEST_F(TaskMethodsTest, ALoginDrawsEachSlotATaskOfItsOwnAndTheDaysChests) {
    const engine::ValueDict tasks = Tasks();
    for (const char* slot : {"s1", "s2", "s3"}) {
        const engine::ValueDict record = SlotOf(tasks, slot);
        // Task ids carry their slot in the hundreds: 302 / 100 is 3, which matches '3' - '0' for
        // "s3".
        EXPECT_EQ(record.At("id").ToInt32() / 100, slot[1] - '0') << "a slot draws among its own tasks";
        EXPECT_EQ(record.At("cur").ToInt32(), 0);
        EXPECT_EQ(record.At("rcv").ToInt32(), 0);
    }
    const auto chests = *engine::Json::Parse(pilot.Stored().At("FreeChest").ToString()).AsDict();
    EXPECT_EQ(chests.At("chest").AsDict()->Count(), 4u);
    EXPECT_EQ(engine::Json::Parse(pilot.Stored().At("ScoreChest").ToString()).AsDict()->At("score").ToInt32(), 0);
}

TEST_F(TaskMethodsTest, AClaimPaysOnceAddsScoreThenTheSlotWaitsForItsNextTask) {
    EXPECT_EQ(Code("TaskLogic:ReceiveCommonTaskReward", R"("s1")"), Zarn::RPCCode::TaskReceiveNotSatisfiedTheCondition)
        << "a task not done is not paid";
    // A count of 1 is enough for whichever task the first slot has drawn.
    SetCount("s1", 1);
    const auto paid = pilot.Call("TaskLogic:ReceiveCommonTaskReward", R"("s1")");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    // A claim turns "rcv" from 0 into a positive value, and the next task sets it back to 0.
    EXPECT_GT(SlotOf(Object(paid, "CommonTask"), "s1").At("rcv").ToDouble(), 0.0);
    EXPECT_EQ(Object(paid, "ScoreChest").At("score").ToInt32(), 20);
    // A task already paid gives the same code as one not yet done.
    EXPECT_EQ(Code("TaskLogic:ReceiveCommonTaskReward", R"("s1")"), Zarn::RPCCode::TaskReceiveNotSatisfiedTheCondition)
        << "nor paid twice";
    EXPECT_EQ(Code("TaskLogic:RequestRefreshCommonTask", R"("s1")"), Zarn::RPCCode::TaskCDNotClearWithReceive)
        << "the next task waits the slot's interval";
    // 1801 seconds is one second more than the slot's half hour.
    server.Clock().Advance(1801 * 1000);
    const auto next = pilot.Call("TaskLogic:RequestRefreshCommonTask", R"("s1")");
    ASSERT_EQ(next.At("code").ToInt32(), 0);
    const engine::ValueDict record = SlotOf(Object(next, "CommonTask"), "s1");
    EXPECT_EQ(record.At("rcv").ToInt32(), 0);
    EXPECT_EQ(record.At("cur").ToInt32(), 0);
}

TEST_F(TaskMethodsTest, OneReplacementADayOfATaskInProgressAndANewDayAllowsAnother) {
    const std::int32_t before = SlotOf(Tasks(), "s2").At("id").ToInt32();
    const auto replaced = pilot.Call("TaskLogic:ManualReplaceCommonTask", R"("s2")");
    ASSERT_EQ(replaced.At("code").ToInt32(), 0);
    EXPECT_NE(SlotOf(Object(replaced, "CommonTask"), "s2").At("id").ToInt32(), before) << "another task";
    // The daily allowance is shared by the slots: the replacement made in "s2" uses it up for "s3"
    // too.
    EXPECT_EQ(Code("TaskLogic:ManualReplaceCommonTask", R"("s3")"), Zarn::RPCCode::TaskCantRefreshOverOncePerDay);
    // The huge count is planted so that the 0 read at the end proves the task was renewed; without
    // it the count could have been 0 all along.
    SetCount("s3", 1000000);
    server.Clock().Advance(86400LL * 1000);
    EXPECT_EQ(Code("TaskLogic:ManualReplaceCommonTask", R"("s3")"), 0) << "the new day brings its replacement";
    EXPECT_EQ(SlotOf(Tasks(), "s3").At("cur").ToInt32(), 0) << "and fresh tasks";
}

TEST_F(TaskMethodsTest, BattlesAndSpendingCountIntoTheSlotsThatAskForThem) {
    // The draw decides what the third slot counts, so its id is read before the purchase and picks
    // the expectation below.
    const std::int32_t spendTask = SlotOf(Tasks(), "s3").At("id").ToInt32();
    ASSERT_EQ(pilot.Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)").At("code").ToInt32(), 0);
    const std::int32_t counted = SlotOf(Tasks(), "s3").At("cur").ToInt32();
    if (spendTask == 302)
        EXPECT_EQ(counted, 0) << "gold does not count for diamonds";
    else
        EXPECT_GT(counted, 0) << "the gold the weapons cost counts";
}

TEST_F(TaskMethodsTest, FreeChestsComeInOrderAfterTheirWaitAndTheScoreOpensTheChest) {
    // Chest 2 is refused with a different code before chest 1 is taken than after it, when only
    // the wait is missing.
    EXPECT_EQ(Code("TaskLogic:ReceiveFreeChest", "2"), Zarn::RPCCode::FreeChestIdNotFount);
    ASSERT_EQ(Code("TaskLogic:ReceiveFreeChest", "1"), 0);
    EXPECT_EQ(Code("TaskLogic:ReceiveFreeChest", "2"), Zarn::RPCCode::FreeChestNotEnoughTime);
    EXPECT_EQ(Code("TaskLogic:ReceiveScoreChest", ""), Zarn::RPCCode::ScoreChestNotEnough);
    // One second beyond 300, enough for the second chest's wait.
    server.Clock().Advance(301 * 1000);
    ASSERT_EQ(Code("TaskLogic:ReceiveFreeChest", "2"), 0);
    // The claim on "s1" brings 20 points, which is enough to open the score chest; opening it
    // takes the score back to 0, so a second attempt falls short.
    SetCount("s1", 1);
    ASSERT_EQ(Code("TaskLogic:ReceiveCommonTaskReward", R"("s1")"), 0);
    const auto opened = pilot.Call("TaskLogic:ReceiveScoreChest", "");
    ASSERT_EQ(opened.At("code").ToInt32(), 0);
    EXPECT_TRUE(opened.Contains("TempChestContent"));
    EXPECT_EQ(Object(opened, "ScoreChest").At("score").ToInt32(), 0);
    EXPECT_EQ(Object(opened, "ScoreChest").At("got").ToInt32(), 1) << "the bar starts again on a chest opened";
    EXPECT_EQ(Code("TaskLogic:ReceiveScoreChest", ""), Zarn::RPCCode::ScoreChestNotEnough) << "opened once";
}

TEST_F(TaskMethodsTest, AnAchievementIsPaidOnceAndOnlyWhenTheServersCountReachesIt) {
    EXPECT_EQ(Code("TaskLogic:ReceiveAchievementReward", "1001"),
              Zarn::RPCCode::AchievementReceiveNotSatisfiedTheCondition);
    // The count comes from the stored battle record and not from the request, so one normal win
    // has to be written there first.
    pilot.Seed("BattleRecord", engine::Value(R"({"NormalLevWinCnt":1})"));
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();
    const auto paid = pilot.Call("TaskLogic:ReceiveAchievementReward", "1001");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    EXPECT_EQ(paid.At("Diamond").ToInt32(), diamonds + 10);
    // A paid achievement is stored as 2, and asking again then gives a code of its own rather than
    // the one for an unmet condition.
    EXPECT_EQ(Object(paid, "Achievements").At("1001").ToInt32(), 2);
    EXPECT_EQ(Code("TaskLogic:ReceiveAchievementReward", "1001"), Zarn::RPCCode::AchievementHaveBeenReceived);
    // The same record does not satisfy 1002, so being paid for one achievement does not open the
    // next.
    EXPECT_EQ(Code("TaskLogic:ReceiveAchievementReward", "1002"),
              Zarn::RPCCode::AchievementReceiveNotSatisfiedTheCondition);
}

} // namespace
