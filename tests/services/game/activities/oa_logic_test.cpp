/*
 * Tests the daily fight reward and the spending counters of the activity record through a pilot's
 * calls. The fixture fixes the weekday, finds the open fight period and plants a record with one
 * win, so each test starts from the same claimable state. Results are read both from the reply and
 * from the stored profile, since the record travels as JSON text in either.
 */
#include "engine/base/json.h"
#include "game/activities/oa_profile.h"
#include "game/activities/reward_tasks/reward_task_tables.h"
#include "services/game/activities/activity_calendar.h"
#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int32_t kNotOpen = -62101;
constexpr std::int32_t kNotDue = -62103;
constexpr std::int32_t kReceived = -62104;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Takes a stored profile or a reply alike. A missing record or a text that is no object gives an
// empty dictionary, so callers may look members up without a null check.
engine::ValueDict OAOf(const engine::ValueDict& profileOrReply) {
    const engine::Value* text = profileOrReply.Find("OAProfile");
    const auto object = text != nullptr ? engine::Json::Parse(text->ToString()).AsDict() : nullptr;
    return object != nullptr ? *object : engine::ValueDict();
}

/// A pilot on a Wednesday morning, in the middle of the week's fight period, whose daily fight
/// record has won one battle today.
class OALogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hour is set first and the loop then moves by whole days, so it stays 10 o'clock. At
        // most six steps are needed. Day 19725 since 1970, for example, gives 19728 % 7 = 2, a
        // Wednesday, and the loop stops there.
        server.MoveToHourOfDay(10);
        // 1970-01-01 was a Thursday: Monday is 0 of (days + 3) % 7.
        while ((server.Clock().NowSeconds() / 86400 + 3) % 7 != 2)
            server.Clock().Advance(kDayMs);
        // Created only once the clock stands on the chosen day, so that the pilot's sign-up falls
        // on it too.
        pilot = std::make_unique<GamePilot>(server);
        const std::int64_t now = server.Clock().NowSeconds();
        const auto period =
            Zarn::Services::ActivityCalendar::Table<Zarn::DailyFestivalFightRwdCfgData>(now)->GetActivePeriod(
                engine::DateTime::FromUnixSeconds(static_cast<double>(now)));
        // A fatal failure here ends SetUp and keeps the test body from running, so `period` is not
        // read when it is null.
        ASSERT_NE(period, nullptr) << "a fight period is planned around every day";
        periodId = period->id;
        // The record is taken whole and only DailyFFRwd is replaced, so the other members are
        // those the server gave the new pilot.
        oa = OAOf(pilot->Stored());
        auto fights = std::make_shared<engine::ValueDict>();
        // Stamped with the present time so that the win counts for today; a day later the same
        // record is out of date, which one of the tests uses.
        fights->Set("tm", static_cast<double>(now));
        fights->Set("id", periodId);
        fights->Set("rcv", 0);
        fights->Set("amt", engine::Json::Parse(R"({"C": 1, "W": 1})"));
        oa.Set("DailyFFRwd", engine::Value(fights));
        pilot->Seed("OAProfile",
                    engine::Value(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(oa)))));
    }

    // The arguments are the period's id and the task's place in it, from 0.
    engine::ValueDict Claim(std::int32_t period, std::int32_t task) {
        return pilot->Call("OALogic:ReceiveDailyFFRwd", std::to_string(period) + "," + std::to_string(task));
    }

    TestServer server;
    std::unique_ptr<GamePilot> pilot;
    std::int32_t periodId = 0;
    engine::ValueDict oa;
};

TEST_F(OALogicTest, ALoginSendsTheRecordWholeWithEveryMember) {
    const engine::ValueDict stored = OAOf(pilot->Stored());
    for (const std::string& key : Zarn::OAProfile::MemberKeys())
        EXPECT_NE(stored.Find(key), nullptr) << key << " is missing, which would empty the client's record";
}

TEST_F(OALogicTest, ADueTaskPaysOnceAndARefusalChangesNothing) {
    const std::int32_t gold = pilot->Stored().At("Gold").ToInt32();
    const auto paid = Claim(periodId, 0);
    ASSERT_EQ(paid.At("code").ToInt32(), 0) << paid.At("errorMsg").ToString();
    EXPECT_EQ(pilot->Stored().At("Gold").ToInt32(), gold + 300);
    // Claims are kept as bits: task 0 sets 1 << 0, which is 1.
    EXPECT_EQ(OAOf(paid).At("DailyFFRwd").AsDict()->At("rcv").ToInt32(), 1) << "the reply carries the bit";
    EXPECT_NE(paid.Find("_EtcRwd"), nullptr);

    // Each row differs from the paid claim in one point: nothing but the repeat, another task, the
    // period after, the period before. The gold is compared once at the end, which covers all
    // four.
    const struct {
        std::int32_t period, task, code;
        const char* why;
    } refusals[] = {
        {periodId, 0, kReceived, "paid already"},
        {periodId, 2, kNotDue, "five kills are not reached"},
        {periodId + 1, 0, kNotOpen, "the next period has not begun"},
        {periodId - 1, 0, kNotOpen, "the last period is over"},
    };
    for (const auto& refusal : refusals) {
        const auto reply = Claim(refusal.period, refusal.task);
        EXPECT_EQ(reply.At("code").ToInt32(), refusal.code) << refusal.why;
        // A refused claim sends no record back, a sign that nothing in it was changed.
        EXPECT_EQ(reply.Find("OAProfile"), nullptr) << refusal.why;
    }
    EXPECT_EQ(pilot->Stored().At("Gold").ToInt32(), gold + 300) << "nothing is paid twice";
}

TEST_F(OALogicTest, TheNextDayEmptiesTheDailyRecord) {
    // Thursday still lies in the same period, so the answer is kNotDue and not kNotOpen: the
    // period is open, but its daily count is empty.
    server.Clock().Advance(kDayMs);
    EXPECT_EQ(Claim(periodId, 1).At("code").ToInt32(), kNotDue) << "yesterday's win counts no more";
}

TEST_F(OALogicTest, SpendingCountsUnderTheResourcesConsumeKind) {
    const std::int32_t gold = pilot->Stored().At("Gold").ToInt32();
    ASSERT_EQ(pilot->Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)").At("code").ToInt32(), 0);
    // The price is measured from the balance, so the test holds whatever the weapon costs in the
    // table.
    const std::int32_t spent = gold - pilot->Stored().At("Gold").ToInt32();
    // With nothing spent, the comparison below would prove nothing about counting.
    ASSERT_GT(spent, 0);
    const engine::ValueDict stored = OAOf(pilot->Stored());
    // This purchase is the pilot's only spending, so the daily counter and the running total must
    // show the same amount.
    for (const char* key : {"DailyConsume", "SumConsume"})
        EXPECT_EQ(stored.At(key).AsDict()->At("amt").AsDict()->At("Cgold").ToInt32(), spent) << key;
}

} // namespace
