/*
 * Checks how reward activities behave from config table to stored record, through a claim and its
 * answer, up to the registry of open activities. The fixture writes the tables first; a test then
 * loads a record and asks for task states, which depend on the active period, the record's amounts
 * and bits, and a clock that stands at Monday noon. Claims run on a subclass that catches the
 * request, so the test plays the server by calling Settle itself. The language texts and the
 * signed-in id are shared beyond one test, so the tests that change them set them back at the end.
 */
#include "engine/base/json.h"
#include "game/activities/activity_manager.h"
#include "game/activities/oa_profile.h"
#include "game/activities/reward_tasks/reward_task_tables.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"

#include "game/data/profile_fixture.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/i18n.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

// Period 7 runs the fixture's whole week from Monday 00:00; its tasks are one battle, one win and
// five kills. Period 8 follows it.
constexpr const char* kFights = R"([
  {"id": 7, "tag": "DailyFight", "s": "11/13/2023 00:00:00", "h": 168,
   "task": [{"tgt": "C", "amt": 1, "rwd": "gold:300"}, {"tgt": "W", "amt": "1", "rwd": "gold:500"},
            {"tgt": "K", "amt": 5, "rwd": "diamond:5", "lt": "FJ-CA", "lv": "A"}]},
  {"id": 8, "tag": "DailyFight", "s": "11/20/2023 00:00:00", "h": 0.5, "task": []}
])";
constexpr double kNow = 1699876800; // the fixture's Monday noon
// One day before kNow is Sunday noon, 12 hours before period 7 opens, so such a record is both
// from yesterday and from before the window.
constexpr double kDay = 86400;

// Wraps one record under its profile key. The id goes in as text and rcv as a number, while
// std::to_string writes the double tm with six decimals, as in 1699876800.000000, so the reader
// has to accept all of these forms. The amounts are pasted in as they are and must already be a
// JSON object.
std::string Record(const char* key, double tm, std::int32_t id, std::int32_t rcv, const std::string& amounts) {
    return std::string(R"({")") + key + R"(": {"tm": )" + std::to_string(tm) + R"(, "id": ")" + std::to_string(id) +
           R"(", "rcv": )" + std::to_string(rcv) + R"(, "amt": )" + amounts + "}}";
}

/// A daily fight record whose claims are caught instead of sent.
class CaughtFights : public DailyFestivalFightRwdProfile {
public:
    // Keeps what Settle is given later: the record's version at the moment of the claim and the
    // undo for this one task. The next claim overwrites them.
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override {
        sent = std::to_string(periodId) + "," + std::to_string(taskIdx);
        version = Version();
        undo = ReceiveUndo(taskIdx);
    }
    std::string sent;
    std::uint64_t version = 0;
    std::function<void()> undo;
};

class ActivityRecordsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(42);
        for (const char* table : {"sumRechargeRwd", "dailyRechargeRwd", "dailyConsumeRwd", "sumConsumeRwd",
                                  "bigFightRwd", "festivalOverview"})
            WriteConfig(table, "[]");
        // The cumulative and the daily kind get the same periods, so any difference between their
        // states comes from the kind and not from the table.
        WriteConfig("sumFFRwd", kFights);
        WriteConfig("dailyFFRwd", kFights);
    }
    // Takes the whole reply, not one record: a record whose key is absent is emptied, as "{}" does
    // to the daily one below.
    static void Load(const std::string& text) { ProfileMgr::Get<OAProfile>()->LoadProfile(text); }
    static RewardTaskState State(std::int32_t task) {
        return ProfileMgr::Get<DailyFestivalFightRwdProfile>()->GetActivePeriodTaskState(task);
    }
};

TEST_F(ActivityRecordsTest, APeriodIsOpenStrictlyInsideItsWindowAndTheFirstOfTheFileWins) {
    const auto table = CfgDataCollection::Get<DailyFestivalFightRwdCfgData>();
    const engine::DateTime monday(2023, 11, 13);
    EXPECT_EQ(table->GetActivePeriod(monday), nullptr) << "not at its start";
    // Monday plus 168 hours is 20 November 00:00, the end of period 7 and also the start of period
    // 8. Neither is active at that instant, so both bounds are exclusive.
    EXPECT_EQ(table->GetActivePeriod(monday.AddHours(168)), nullptr) << "not at its end";
    ASSERT_NE(table->GetActivePeriod(monday.AddSeconds(1)), nullptr);
    EXPECT_EQ(table->GetActivePeriod(monday.AddSeconds(1))->id, 7);
    const auto half = table->GetPeriod(8);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ((half->endTime - half->startTime).TotalSeconds(), 1800.0) << "\"h\" 0.5 is half an hour";
    const auto fight = std::dynamic_pointer_cast<const FightRewardTaskCfgItem>(table->GetPeriod(7)->taskList[2]);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->limitType + ":" + fight->limitValue, "FJ-CA:A");
}

TEST_F(ActivityRecordsTest, TaskStatesFollowTheAmountsTheBitsAndTheResets) {
    // Mask 2 is binary 10, so task 1 counts as received although its 3 wins would make it
    // claimable. C comes as text and the other amounts as numbers; both forms are read.
    Load(Record("DailyFFRwd", kNow, 7, 2, R"({"C": "1", "W": 3, "K": 4})"));
    const struct {
        std::int32_t task;
        RewardTaskState state;
        const char* why;
    } cases[] = {
        {0, RewardTaskState::CanReceive, "an amount equal to the target completes the task"},
        {1, RewardTaskState::Received, "bit 1 is set"},
        {2, RewardTaskState::Unfinish, "four kills of five"},
        {-3, RewardTaskState::CanReceive, "a negative index answers for task 0"},
        {3, RewardTaskState::Unfinish, "past the last task"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(State(row.task), row.state) << row.why;

    Load(Record("DailyFFRwd", kNow - kDay, 7, 0, R"({"C": 1})"));
    EXPECT_EQ(State(0), RewardTaskState::Unfinish) << "yesterday's record of a daily kind is emptied";
    EXPECT_EQ(ProfileMgr::Get<DailyFestivalFightRwdProfile>()->id, 7);

    // The pointer is taken once and read after several loads, so a load has to refill this same
    // object rather than replace it.
    const auto sum = ProfileMgr::Get<SumFestivalFightRwdProfile>();
    Load(Record("SumFFRwd", kNow - kDay, 7, 0, R"({"C": 1})"));
    EXPECT_EQ(sum->GetActivePeriodTaskState(0), RewardTaskState::CanReceive) << "a cumulative kind keeps its days";
    Load(Record("SumFFRwd", kNow, 6, 0, R"({"C": 1})"));
    EXPECT_EQ(sum->GetActivePeriodTaskState(0), RewardTaskState::Unfinish) << "a record of another period";
    EXPECT_EQ(sum->id, 7) << "moved to the open one";
    Load("{}");
    EXPECT_EQ(ProfileMgr::Get<DailyFestivalFightRwdProfile>()->id, 0) << "a missing member empties its record";
}

TEST_F(ActivityRecordsTest, AClaimMarksAtOnceAndARefusalPutsTheBitBackUnlessTheRecordWasReloaded) {
    auto record = std::make_shared<CaughtFights>();
    // Every load meets all three targets (1, 1 and 5), so the rcv bits alone decide between
    // CanReceive and Received. A load also moves the record's version on, which makes an undo
    // caught earlier out of date.
    const auto load = [&record](std::int32_t rcv) {
        const auto object = engine::Json::Parse(R"({"tm": 1699876800, "id": 7, "rcv": )" + std::to_string(rcv) +
                                                R"(, "amt": {"C": 1, "W": 1, "K": 5}})")
                                .AsDict();
        record->LoadProfile(object.get());
    };
    load(0);
    ASSERT_TRUE(record->ReceiveActivePeriodReward(2));
    EXPECT_EQ(record->sent, "7,2");
    EXPECT_EQ(record->GetActivePeriodTaskState(2), RewardTaskState::Received) << "shown as received at once";
    EXPECT_FALSE(record->ReceiveActivePeriodReward(2)) << "nothing is sent twice";

    // True means the undo was run; the accepted claim and the outdated one below both answer false
    // and leave the record alone.
    EXPECT_TRUE(ActivityClaim::Settle(false, record, record->version, record->undo));
    EXPECT_EQ(record->GetActivePeriodTaskState(2), RewardTaskState::CanReceive) << "a refused claim is not received";

    ASSERT_TRUE(record->ReceiveActivePeriodReward(2));
    EXPECT_FALSE(ActivityClaim::Settle(true, record, record->version, record->undo));
    EXPECT_EQ(record->GetActivePeriodTaskState(2), RewardTaskState::Received);

    // Bit 2 is still set from the accepted claim, so this one makes the mask 4 + 1 = 5, and the
    // load brings the same 5. Running the undo for task 0 would leave 4, which the last check
    // would catch.
    ASSERT_TRUE(record->ReceiveActivePeriodReward(0));
    load(5);
    EXPECT_FALSE(ActivityClaim::Settle(false, record, record->version, record->undo))
        << "the server's copy came meanwhile and stands";
    EXPECT_EQ(record->receiveMask, 5);
}

// A type that only a new login changes: its rule reads who is signed in.
TEST_F(ActivityRecordsTest, AWindowIsWrittenFromItsFirstDayToTheLastDayItIsStillOpen) {
    // The texts are reached through static calls and not through the fixture, so the old formats
    // are kept here and put back after the loop.
    const std::string day = I18N::GetValue("DateDay");
    const std::string range = I18N::GetValue("DateRange");
    I18N::LoadLanguage(R"({"DateDay": "{0}/{1}/{2}", "DateRange": "{0} to {1}"})");
    struct Case {
        engine::DateTime start, end;
        const char* shown;
    };
    // An end at midnight does not count its own day: 20 November 00:00 gives the 19th. A later
    // hour does, so 14:00 on the 16th gives the 16th. When both days coincide a single date is
    // written, and the empty window of the last case shows its start instead of running back to
    // the 12th.
    const Case cases[] = {
        {engine::DateTime(2023, 11, 13), engine::DateTime(2023, 11, 20), "2023/11/13 to 2023/11/19"},
        {engine::DateTime(2023, 11, 13), engine::DateTime(2023, 11, 19, 23, 59, 59), "2023/11/13 to 2023/11/19"},
        {engine::DateTime(2023, 11, 13), engine::DateTime(2023, 11, 14), "2023/11/13"},
        {engine::DateTime(2023, 11, 13, 14, 0, 0), engine::DateTime(2023, 11, 16, 14, 0, 0),
         "2023/11/13 to 2023/11/16"},
        {engine::DateTime(2023, 11, 13), engine::DateTime(2023, 11, 13), "2023/11/13"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ActivityInfo::GetTime(each.start, each.end), each.shown) << each.shown;
    I18N::AddKV("DateDay", day);
    I18N::AddKV("DateRange", range);
}

std::int32_t signedIn = 0;
// Copies the signed-in id into the info, so a lookup shows which sign-in the rule last ran for.
bool OpenForTheSignedIn(ActivityInfo& info, engine::DateTime) {
    info.id = signedIn;
    return signedIn > 0;
}
constexpr auto kLoginBound = static_cast<ActivityType>(150);
// Built at namespace scope, so the rule exists before a test of this file runs; it stays closed
// while signedIn is 0.
const ActivityRuleEntry kLoginBoundRule({kLoginBound, &OpenForTheSignedIn, nullptr, nullptr, nullptr, nullptr});

TEST_F(ActivityRecordsTest, TheRegistryListsTheOpenPeriodsMarksThemNewOnceAndForgetsTheLastAccount) {
    // Set before the registry is asked, because the registry keeps what the rule wrote: further
    // down it still answers 1 after signedIn has become 2.
    signedIn = 1;
    ActivityManager* registry = ActivityManager::Inst();
    const ActivityInfo* fights = registry->GetActivity(ActivityType::DailyFight);
    ASSERT_NE(fights, nullptr);
    EXPECT_EQ(fights->id, 7);
    EXPECT_EQ(fights->duration, DateText::DayRange(engine::DateTime(2023, 11, 13), engine::DateTime(2023, 11, 19)));
    // A language chosen after the registry was filled writes the dates the pages show.
    const std::string day = I18N::GetValue("DateDay");
    const std::string range = I18N::GetValue("DateRange");
    I18N::LoadLanguage(R"({"DateDay": "{0}/{1}/{2}", "DateRange": "{0} to {1}"})");
    EXPECT_EQ(registry->GetActivityTime(ActivityType::DailyFight), "2023/11/13 to 2023/11/19")
        << "the week closes at the next Monday's first second, so Sunday is its last day";
    I18N::AddKV("DateDay", day);
    I18N::AddKV("DateRange", range);
    const auto open = registry->GetAllOpenActivity();
    EXPECT_TRUE(std::any_of(open.begin(), open.end(),
                            [](const ActivityInfo* info) { return info->type == ActivityType::DailyFight; }));
    // The rule itself is open here, since signedIn is 1, so it is the type's value that keeps it
    // off the list.
    EXPECT_TRUE(std::none_of(open.begin(), open.end(), [](const ActivityInfo* info) {
        return info->type == kLoginBound;
    })) << "a value that is no member never reaches the list";

    // The mark lives in the local user's prefs under a key that ends in the period's id, so
    // viewing period 7 says nothing about period 8.
    EXPECT_TRUE(ActivityManager::IsNewActivity(ActivityType::DailyFight, 7));
    EXPECT_EQ(ProfileMgr::LocalUserProfile()->Prefs().GetInt("OANew_DailyFight_7"), 7);
    ActivityManager::MarkNewActivityViewed(ActivityType::DailyFight, 7);
    EXPECT_FALSE(ActivityManager::IsNewActivity(ActivityType::DailyFight, 7));
    EXPECT_TRUE(ActivityManager::IsNewActivity(ActivityType::DailyFight, 8)) << "a new period is new again";

    // No bit is set and each amount reaches its target (1 of 1, 1 of 1, 9 of 5), hence three
    // claimable tasks.
    Load(Record("DailyFFRwd", kNow, 7, 0, R"({"C": 1, "W": 1, "K": 9})"));
    EXPECT_EQ(ActivityManager::GetCanReceiveCount(ActivityType::DailyFight), 3);

    signedIn = 2;
    EXPECT_EQ(registry->GetActivity(kLoginBound)->id, 1);
    Messenger<>::Broadcast("MSG_LoginProfileLoaded", MessengerMode::DontRequireListener);
    EXPECT_EQ(registry->GetActivity(kLoginBound)->id, 2) << "a new login's profile recomputes every record";
    // Closes the login-bound rule again for whatever runs next.
    signedIn = 0;
}

} // namespace
} // namespace Zarn
