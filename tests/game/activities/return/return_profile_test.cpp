/*
 * Checks the returning player's event: how its table is split into lists, and how a record plus
 * the current day decide what is open, claimed or claimable. Days are counted by calendar day from
 * the record's start time, so the tests place the start relative to a fixed noon. Records load
 * into the one profile of the signed-in player. What a load resets and what it leaves alone is
 * therefore part of the behaviour under test.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/return/return_cfg_data.h"
#include "game/activities/return/return_profile.h"
#include "game/data/tables/cfg_data_collection.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

// The sign of a task chooses its list and the pType of a store row its store. Numbers appear both
// bare and quoted, because the reader has to accept either.
constexpr const char* kTable = R"({
  "duration": 7,
  "sumLogin": ["gold:100", "gold:200", "gold:300", "gold:400", "gold:500", "gold:600", "diamond:7,CKey:2"],
  "task": [
    {"tt": "7", "ta": 3, "rwd": "gold:1", "sign": 1},
    {"tt": "0", "ta": "2", "rwd": "gold:2", "sign": 2},
    {"tt": "9", "ta": 5, "rwd": "gold:3", "sign": 9}
  ],
  "goodFortune": {"day": 3, "rwd": "diamond:1,gold:2/diamond:3/diamond:4"},
  "store": [
    {"pType": "R-ZS", "price": "100/60", "resId": "gold", "amt": 300, "limit": 3, "scale": 6},
    {"pType": "R-JB", "price": "20/10", "resId": "CKey", "amt": 2, "limit": 3, "scale": "5"},
    {"pType": "R-ZS", "price": "50/40", "resId": "CKey", "amt": 1, "limit": 1, "scale": 8}
  ],
  "sumRecharge": [{"p_CNY": 30, "p_EN": 4.99, "rwd": "diamond:60"}]
})";
constexpr std::int64_t kNow = 1699876800; // the fixture's Monday noon, UTC
constexpr std::int64_t kDay = 86400;

class ReturnProfileTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("return", kTable);
    }
    // The parsed value is kept in a local so that the dictionary behind the raw pointer lives
    // through the load. The profile is shared, so a second call changes the object returned by the
    // first.
    static std::shared_ptr<ReturnProfile> Load(const std::string& record) {
        const auto profile = ReturnProfile::Own();
        const auto parsed = engine::Json::Parse(record);
        profile->LoadProfile(parsed.AsDict().get());
        return profile;
    }
    // Builds a record with the start time and, if given, further members; the comma is added only
    // when there are some.
    static std::string Started(std::int64_t start, const std::string& more = {}) {
        return R"({"stm":)" + std::to_string(start) + (more.empty() ? "" : "," + more) + "}";
    }
};

TEST_F(ReturnProfileTest, TheTableSplitsTasksAndStoresAndNumbersEachStoresRows) {
    const auto table = CfgDataCollection::Get<ReturnCfgData>();
    EXPECT_EQ(table->GetDuration(), 7);
    EXPECT_EQ(table->GetSumLoginRwd(6), "diamond:7,CKey:2");
    ASSERT_EQ(table->GetTaskList(1).size(), 1u);
    // Lists are counted from 0 here, so index 1 holds the row with sign 2. GetTaskState below
    // counts the same lists from 1.
    EXPECT_EQ(table->GetTaskList(1)[0].targetAmount, 2);
    // A sign that is neither 1 nor 2 goes to the third list, as the row with sign 9 does.
    EXPECT_EQ(table->GetTaskList(2)[0].targetType, "9");
    ASSERT_EQ(table->GetStoreGoods(0).size(), 2u);
    // Rows are numbered from 1 within their own store: the second R-ZS row is number 2 although it
    // stands third in the table.
    EXPECT_EQ(table->GetStoreItem(0, 2)->resId, "CKey");
    EXPECT_EQ(table->GetStoreItem(0, 3), nullptr);
    // The price text is the original price, a slash and the current one: "20/10" gives 20.
    EXPECT_EQ(table->GetStoreItem(1, 1)->originalPrice, 20);
    EXPECT_FLOAT_EQ(table->GetStoreItem(1, 1)->scale, 5.0F);
    // Slashes separate the payouts and commas the rewards within one, so payout 0 has two rewards.
    // There are three payouts, and index 3 gives an empty list.
    EXPECT_EQ(table->GoodFortuneRwd(0).size(), 2u);
    EXPECT_TRUE(table->GoodFortuneRwd(3).empty());
}

TEST_F(ReturnProfileTest, ARowWithoutItsTwoPricesFailsTheTable) {
    // A single price leaves nothing for the second number, and the table fails to load instead of
    // taking a default.
    WriteConfig("return", R"({"sumLogin": [], "task": [], "goodFortune": {}, "sumRecharge": [],
                              "store": [{"pType": "R-ZS", "price": "60"}]})");
    EXPECT_ANY_THROW(CfgDataCollection::Get<ReturnCfgData>());
}

TEST_F(ReturnProfileTest, TheEventRunsFromItsStartDayThroughItsLastDay) {
    // The start day is day 0, so a duration of 7 covers days 0 to 6, and day 7 is closed. A start
    // two days ahead counts as active with -2 days passed. A start of 0 counts from the epoch:
    // 1699876800 / 86400 is 19674 whole days.
    const struct {
        std::int64_t start;
        bool active, last;
        std::int32_t pass;
    } cases[] = {
        {kNow, true, false, 0},
        {kNow - 6 * kDay, true, true, 6},
        {kNow - 7 * kDay, false, false, 7},
        {kNow + 2 * kDay, true, false, -2},
        {0, false, false, 19674},
    };
    for (const auto& c : cases) {
        const auto profile = Load(Started(c.start));
        EXPECT_EQ(profile->GetPassDays(), c.pass) << c.start;
        EXPECT_EQ(profile->IsActive(), c.active) << c.start;
        EXPECT_EQ(profile->IsLastDay(), c.last) << c.start;
    }
    // Noon of the first day: six more days and the twelve hours to midnight.
    EXPECT_EQ(Load(Started(kNow))->GetRemainSeconds(), 6 * kDay + kDay / 2);
}

TEST_F(ReturnProfileTest, LoginDaysAndTasksReadTheirBitsAndCounts) {
    auto profile = Load(Started(kNow, R"("sumLogin":{"amt":2,"rcv":2},"task":{"amt":{"7":4,"0":"1"},"rcv":{"1":2}})"));
    // Bits are numbered from 1, so rcv 2 is day 1. With two logins, day 2 is reached but not
    // claimed, and day 3 is not reached.
    EXPECT_EQ(profile->GetSumLoginReceiveState(1), RewardTaskState::Received);
    EXPECT_EQ(profile->GetSumLoginReceiveState(2), RewardTaskState::CanReceive);
    EXPECT_EQ(profile->GetSumLoginReceiveState(3), RewardTaskState::Unfinish);
    std::int32_t amount = 0;
    // Bit 1 of list 1 is its first task: claimed, and reported at its target.
    EXPECT_EQ(profile->GetTaskState(1, 0, amount), RewardTaskState::Received);
    EXPECT_EQ(amount, 3);
    // List 2 asks for 2 of type "0" and the record has 1, so the real progress is reported.
    EXPECT_EQ(profile->GetTaskState(2, 0, amount), RewardTaskState::Unfinish);
    EXPECT_EQ(amount, 1);
    EXPECT_EQ(profile->GetMarkCntByType(ReturnActivityType::Login, -1), 1);
    // The first task is claimed, the second is short of its target, and the third has no amount in
    // the record.
    EXPECT_EQ(profile->GetMarkCntByType(ReturnActivityType::Task, -1), 0);
    // Without rcv the earlier claim must be gone: 4 of 3, 2 of 2 and 5 of 5 are then all
    // claimable. Passing -1 counts over all lists, and 2 counts one list.
    profile = Load(Started(kNow, R"("task":{"amt":{"7":4,"0":2,"9":5}})"));
    EXPECT_EQ(profile->GetMarkCntByType(ReturnActivityType::Task, -1), 3);
    EXPECT_EQ(profile->GetMarkCntByType(ReturnActivityType::Task, 2), 1);
}

TEST_F(ReturnProfileTest, ARecordWithoutTheEventLeavesNoClaimedDayClaimable) {
    // 14 is 2 + 4 + 8, the bits of days 1 to 3, so every day reached is also claimed.
    auto profile = Load(Started(kNow, R"("sumLogin":{"amt":3,"rcv":14},"store":{"rCnt":1,"goods":[2,1]})"));
    ASSERT_EQ(profile->GetSumLoginReceiveState(3), RewardTaskState::Received);
    // Clearing only the bits would make the three claimed days claimable a second time.
    profile->LoadProfile(nullptr);
    // Neither claimed nor claimable: the count went with the bits.
    EXPECT_EQ(profile->GetSumLoginReceiveState(3), RewardTaskState::Unfinish);
    EXPECT_EQ(profile->GetMarkCntByType(ReturnActivityType::Login, -1), 0);
    EXPECT_TRUE(profile->GetDiamondStoreGoods().empty());
    // The start and the refreshes stay.
    EXPECT_EQ(profile->StartTimestamp(), kNow);
    EXPECT_EQ(profile->RefreshCnt(), 1);
}

TEST_F(ReturnProfileTest, TheInvestmentsPayoutIsJudgedAtTheMomentOfAsking) {
    // Bought two days ago, paid out twice, the last yesterday.
    const std::string fortune =
        R"("goodFortune":{"open":1,"rcvTime":2,"openTime":)" + std::to_string(kNow - 2 * kDay) + R"(,"rtm":)";
    // Two of the three payouts are taken and the last was on an earlier day, so the third is due
    // today.
    auto profile = Load(Started(kNow - 2 * kDay, fortune + std::to_string(kNow - kDay) + "}"));
    EXPECT_TRUE(profile->CanReceivegoodFortune());
    EXPECT_EQ(profile->GetMarkCntByType(ReturnActivityType::GoodFortune, -1), 1);
    // The last payout is now one hour old, which is still the same day.
    profile = Load(Started(kNow - 2 * kDay, fortune + std::to_string(kNow - 3600) + "}"));
    EXPECT_FALSE(profile->CanReceivegoodFortune());
    // Past midnight the same record has the new day's payout due.
    timeManager->ResetServerTime((kNow + kDay / 2 + 60) * 1000);
    EXPECT_TRUE(profile->CanReceivegoodFortune());
    // All three payouts are taken, so none is due, even though the record names no last payout
    // time.
    profile = Load(Started(kNow - 2 * kDay, R"("goodFortune":{"open":1,"rcvTime":3,"openTime":)" +
                                                std::to_string(kNow - 2 * kDay) + "}"));
    EXPECT_FALSE(profile->CanReceivegoodFortune());
}

TEST_F(ReturnProfileTest, AKeyThatIsNoNumberStopsTheLoadWhereItStands) {
    const auto profile = ReturnProfile::Own();
    // Parsed outside the check below, so that a parsing error cannot pass for the expected load
    // error.
    const auto parsed =
        engine::Json::Parse(Started(kNow, R"("task":{"amt":{"7":1},"rcv":{"x":1}},"sumLogin":{"amt":5})"));
    EXPECT_ANY_THROW(profile->LoadProfile(parsed.AsDict().get()));
    std::int32_t amount = 0;
    profile->GetTaskState(1, 0, amount);
    // The amounts were read before the bad key and stay, as a failed load is not rolled back.
    EXPECT_EQ(amount, 1);
    // The login count comes after the bad key and is never reached, so it does not become 5.
    EXPECT_EQ(profile->LoginNum(), 0);
}

} // namespace
} // namespace Zarn
