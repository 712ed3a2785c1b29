/*
 * Checks the timed battle activities from config text to player record: which weekly window or
 * dated period is open, what the next join costs, when a chest or stage reward is due, and which
 * result mark a finished battle leaves. The fixture writes a small set of tables, the helpers turn
 * JSON into records, and each question is asked with an explicit clock, so the answers depend on
 * the January 2027 dates used here. Tables and profiles live in shared managers, so a test that
 * rewrites a table must unload the old one before asking again. The marks test at the end needs no
 * tables.
 */
#include "game/missions/battle/activity_mode_profile.h"
#include "game/missions/battle/common_pay_activity_cfg_data.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/limited_time_activity_cfg_data.h"
#include "game/missions/battle/limited_time_activity_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::ActivityClock;
using Zarn::ActMode;
using Zarn::CfgDataCollection;
using Zarn::GameMode;
using Zarn::PeriodStatus;

// 2027-01-04 is a Monday; the player's zone is UTC.
double Unix(int day, int hour, int minute = 0, int second = 0) {
    return engine::DateTime(2027, 1, day, hour, minute, second).ToUnixSeconds();
}

// The second member stays 0 to match the UTC zone, so the hour given here is also the hour the
// windows are compared with.
ActivityClock At(int day, int hour, int minute = 0, int second = 0) {
    return {Unix(day, hour, minute, second), 0};
}

engine::Value Json(const std::string& text) {
    return engine::Json::Parse(text);
}

// Every expected number below derives from the tables written in SetUp, so changing a time, price
// or limit there means recomputing the cases that use it.
class BattleActivityRecords : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Profiles are fetched through a static manager and would carry one test's records into
        // the next, hence the unloading both here and in TearDown.
        Zarn::ProfileMgr::UnloadAll();
        // Both grace times are 3600 seconds, which puts the end of grace for C_2v2 and for period
        // 1 at Tuesday 15:00.
        WriteConfig("appCfg", R"({"CloseDefer_CPA": 3600, "CloseDefer_LTA": 3600})");
        WriteConfig("battleActivityBoxMap", R"({"C_2v2": 411, "CLG_SC": 421})");
        // Stage 2 is left out on purpose of the numbering: two wins reach stage 1 but not stage 3.
        WriteConfig("battleActivityStageRwd", R"({"CLG_SC": {"1": {"JB": 100}, "3": {"ZS": 5}}})");
        // "suc" and "fai" are the win and loss counts that end a run: 5 and 3 for C_2v2, 3 and 3
        // for CLG_SC. B_2v2 has neither, and S_2v2 has no ticket at all.
        WriteConfig("battleActivityTicket", R"({"C_2v2": {"ff": 1, "pri": "JB:500", "suc": 5, "fai": 3},
            "B_2v2": {"ff": 1, "pri": "JB:900"}, "CLG_SC": {"ff": 1, "pri": "JB:1000", "suc": 3, "fai": 3}})");
        // C: Tuesday 10:00 to 14:00; B: Tuesday 12:00 to 16:00.
        WriteConfig("commonPayActPeriod", R"({"C_2v2": {"from": {"days": 1, "hours": 10, "minutes": 0}, "sustain": 4},
            "X_3v3": {"from": {"days": 1, "hours": 0, "minutes": 0}, "sustain": 1},
            "B_2v2": {"from": {"days": 1, "hours": 12, "minutes": 0}, "sustain": 4}})");
        // Period 1 on Tuesday 10:00 to 14:00, period 2 on Thursday 10:00 with a day's notice.
        WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [
            {"id": 1, "s": "01/05/2027 10:00:00", "h": 4, "p": 2},
            {"id": 2, "s": "01/07/2027 10:00:00", "h": "4", "p": 48}]})");
    }
    void TearDown() override {
        Zarn::ProfileMgr::UnloadAll();
        ConfigFixture::TearDown();
    }
    static std::shared_ptr<Zarn::CommonPayActivityCfgData> Windows() {
        return CfgDataCollection::Get<Zarn::CommonPayActivityCfgData>();
    }
    static std::shared_ptr<Zarn::LimitedTimeActivityCfgData> Periods() {
        return CfgDataCollection::Get<Zarn::LimitedTimeActivityCfgData>();
    }
    // The record is loaded without a clock; the time is given later, with each question, so one
    // record can be asked about several days.
    static Zarn::CommonPayActivityRecordItem Tier(const std::string& json, ActMode mode = ActMode::C_2v2) {
        Zarn::CommonPayActivityRecordItem record;
        const engine::Value value = Json(json);
        record.LoadRecord(mode, &value);
        return record;
    }
    // LoadProfile is not told the mode, so it is set on the record first. Unlike a tier, a run is
    // loaded against a clock, and that clock decides whether its progress is kept.
    static Zarn::LimitedTimeActivityRecordItem Run(const std::string& json, const ActivityClock& clock) {
        Zarn::LimitedTimeActivityRecordItem record;
        record._mode = GameMode::CLG_SC;
        const engine::Value value = Json(json);
        record.LoadProfile(&value, clock);
        return record;
    }
};

// Tuesday 13:00 lies in both windows, C until 14:00 and B until 16:00; C comes first in the file,
// so it is named with its own 3600 seconds left. At 15:00 only B is open.
TEST_F(BattleActivityRecords, TheOpenTierIsTheFirstOfTheFileAndNoneGivesTheLastTiersWait) {
    std::int32_t rest = 0;
    EXPECT_EQ(Windows()->GetActiveActMode(At(5, 13).Now(), rest), ActMode::C_2v2);
    EXPECT_EQ(rest, 3600);
    EXPECT_EQ(Windows()->GetActiveActMode(At(5, 15).Now(), rest), ActMode::B_2v2);
    // The closing second itself still counts as open for a tier, whereas a limited-time period is
    // already closed at its end.
    EXPECT_TRUE(Windows()->IsActModeActive(ActMode::C_2v2, At(5, 14).Now()));
    // Before both: the rest time is B's, the last of the file, though C opens sooner.
    EXPECT_EQ(Windows()->GetActiveActMode(At(5, 9).Now(), rest), ActMode::None);
    // From 9:00 to B's start at 12:00 is 3 hours; C's start would have given 1 hour.
    EXPECT_EQ(rest, 3 * 3600);
    EXPECT_EQ(Windows()->GetPeriod(ActMode::S_2v2), nullptr);
    EXPECT_EQ(Windows()->SecondsAfterPeriodFinish(ActMode::C_2v2, At(5, 14, 0, 10).Now()), 10);
    // The count wraps round the week: on Monday 00:00 the last finish was Tuesday 14:00 of the
    // week before. That is 604800 - 136800 = 468000 seconds ago, not a negative time.
    EXPECT_EQ(Windows()->SecondsAfterPeriodFinish(ActMode::C_2v2, At(4, 0).Now()), 604800 - (86400 + 14 * 3600));
}

// The record must be joined ("st" of 1) and have reached a limit or be inside the grace time. The
// first-join time "fjt" ties it to a week, so old progress cannot claim the present window's
// chest.
TEST_F(BattleActivityRecords, ATiersChestIsDueAtALimitOrWithinTheGraceTimeAfterItsWindow) {
    const std::string joinedTuesday = std::to_string(Unix(5, 10, 30));
    struct Case {
        const char* what;
        std::string record;
        ActivityClock clock;
        bool due;
    };
    // Window C closes at 14:00. Ten seconds later one win is enough, but at 15:00 exactly 3600
    // seconds have passed and the chest is gone, so this bound is exclusive. The last case joined
    // on a Tuesday three weeks earlier and fails at the same moment at which this week's run
    // succeeds. The quoted "1" and "3" check that numbers given as text count too.
    const std::vector<Case> cases{
        {"wins short of the limit", R"({"st": 1, "suc": 4, "fai": 2, "fjt": )" + joinedTuesday + "}", At(5, 12), false},
        {"five wins", R"({"st": 1, "suc": 5, "fai": 0, "fjt": )" + joinedTuesday + "}", At(5, 12), true},
        {"three losses", R"({"st": "1", "suc": 0, "fai": "3", "fjt": )" + joinedTuesday + "}", At(5, 12), true},
        {"not joined", R"({"st": 2, "suc": 5, "fjt": )" + joinedTuesday + "}", At(5, 12), false},
        {"closed 10 s ago", R"({"st": 1, "suc": 1, "fjt": )" + joinedTuesday + "}", At(5, 14, 0, 10), true},
        {"closed an hour ago", R"({"st": 1, "suc": 1, "fjt": )" + joinedTuesday + "}", At(5, 15), false},
        {"a run of weeks ago", R"({"st": 1, "suc": 1, "fjt": )" + std::to_string(Unix(5, 10) - 21 * 86400) + "}",
         At(5, 14, 0, 10), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tier(c.record).NeedReceive(c.clock), c.due) << c.what;
    // Nine wins would pass the limit of C_2v2, but S_2v2 has neither ticket nor window in the
    // tables, so nothing is due.
    EXPECT_FALSE(Tier(R"({"st": 1, "suc": 9, "fjt": )" + joinedTuesday + "}", ActMode::S_2v2).NeedReceive(At(5, 12)));
}

// Free joins come from two sources: the ticket's "ff" makes the first join of a week free, and the
// privilege flag adds one for each day. A week starts on Monday, so Friday the 1st belongs to the
// week before Tuesday the 5th.
TEST_F(BattleActivityRecords, TheWeeksFirstJoinIsFreeAndThePrivilegeAddsOneADay) {
    // Joined last week: this week's first join is free again although "rpt" is still 3.
    auto lastWeek = Tier(R"({"st": 1, "rpt": 3, "djc": 1, "fjt": )" + std::to_string(Unix(1, 10)) + R"(, "jt": )" +
                         std::to_string(Unix(1, 10)) + "}");
    EXPECT_EQ(lastWeek.GetDailyFreeCount(At(5, 11), false), 1);
    // Read after the free count was asked: the 3 joins of the old week no longer count.
    EXPECT_EQ(lastWeek.repeatCnt, 0);
    EXPECT_EQ(lastWeek.GetJoinPrice(At(5, 11), false).CostValue, 0);

    // The week's first join was today: a privileged player has two today, one tomorrow.
    const std::string today = std::to_string(Unix(5, 10, 30));
    auto privileged = Tier(R"({"st": 1, "rpt": 1, "djc": 1, "fjt": )" + today + R"(, "jt": )" + today + "}");
    // One join has been made today, and the count still says 2 with the privilege but 0 without
    // it. The next day is no longer the day of the week's first join, which leaves the privilege's
    // one.
    EXPECT_EQ(privileged.GetDailyFreeCount(At(5, 11), true), 2);
    EXPECT_EQ(privileged.GetDailyFreeCount(At(6, 11), true), 1);
    EXPECT_EQ(privileged.GetDailyFreeCount(At(5, 11), false), 0);
    EXPECT_EQ(privileged.GetJoinPrice(At(5, 11), false).CostValue, 500);
    // "djc" holds for the day of the last join "jt" only, so on the 6th the stored 1 reads as 0.
    EXPECT_EQ(privileged.GetRealtimeDailyJoinCount(At(6, 11)), 0);
    EXPECT_TRUE(privileged.IsJoined(At(5, 11)));
    // The 11th is the next Monday, so the join of the 5th has expired with its week.
    EXPECT_FALSE(privileged.IsJoined(At(11, 11)));
    Zarn::CommonPayActivityRecordItem noTicket;
    noTicket.mode = ActMode::S_2v2;
    EXPECT_EQ(noTicket.GetDailyFreeCount(At(5, 11), true), 0);
    // Either an empty cost type or a zero amount is accepted as no price; the test does not fix
    // which of them a missing ticket gives.
    EXPECT_TRUE(noTicket.GetJoinPrice(At(5, 11), true).CostType.empty() ||
                noTicket.GetJoinPrice(At(5, 11), true).CostValue == 0);
}

// A period runs from its start inclusive to its end exclusive. "p" is the notice in hours: 2 for
// period 1, so 9:00 on Tuesday is announced but Monday noon, 22 hours ahead, is not; 48 for period
// 2, so its notice begins on Tuesday 10:00, just as period 1 opens. An open period takes
// precedence over a notice. The time given runs to the end of an open period and to the start of a
// coming one; with none left, id and time are both -1.
TEST_F(BattleActivityRecords, APeriodsStatusNamesTheOpenOneOrTheNearestComing) {
    struct Case {
        ActivityClock clock;
        PeriodStatus status;
        std::int32_t periodId;
        std::int32_t timeTo;
    };
    const std::vector<Case> cases{
        {At(5, 10), PeriodStatus::Active, 1, 4 * 3600},         // the start is open
        {At(5, 14), PeriodStatus::AdvanceNotice, 2, 44 * 3600}, // the end is not, and 2's notice began
        {At(4, 12), PeriodStatus::Empty, 1, 22 * 3600},         // nothing announced, yet the nearest is named
        {At(5, 9), PeriodStatus::AdvanceNotice, 1, 3600},       {At(8, 0), PeriodStatus::Empty, -1, -1},
    };
    for (const Case& c : cases) {
        const Zarn::PeriodStatusInfo info = Periods()->CalcPeriodStatus(c.clock.Now(), GameMode::CLG_SC);
        EXPECT_EQ(info.status, c.status) << c.clock.Now().ToString();
        EXPECT_EQ(info.periodId, c.periodId) << c.clock.Now().ToString();
        EXPECT_EQ(info.timeTo, c.timeTo) << c.clock.Now().ToString();
    }
    // A mode with no periods in the table reads as Empty instead of failing.
    EXPECT_EQ(Periods()->CalcPeriodStatus(At(5, 12).Now(), GameMode::CLG_BB).status, PeriodStatus::Empty);
}

TEST_F(BattleActivityRecords, AnOverlappingLaterPeriodWinsAndABrokenPeriodFailsTheLoad) {
    // Period 7 lasts from 11:00 to 12:30, inside period 1. Asking at 12:00 also shows that the
    // half hour counts: cut to one hour, period 7 would already be closed and period 1 named.
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 1, "s": "01/05/2027 10:00:00", "h": 4, "p": 0},
                                                        {"id": 7, "s": "01/05/2027 11:00:00", "h": 1.5, "p": 0}]})");
    CfgDataCollection::UnloadAll();
    EXPECT_EQ(Periods()->CalcPeriodStatus(At(5, 12).Now(), GameMode::CLG_SC).periodId, 7);
    // One fault each: an unknown mode name, a start that is no date, and a missing duration "h".
    for (const char* bad : {R"({"CLG_XX": []})", R"({"CLG_SC": [{"id": 1, "s": "soon", "h": 4, "p": 0}]})",
                            R"({"CLG_SC": [{"id": 1, "s": "01/05/2027 10:00:00", "p": 0}]})"}) {
        WriteConfig("limitedTimeActPeriod", bad);
        // Without this, Periods() could hand back the table loaded just before and the bad text
        // would never be read.
        CfgDataCollection::UnloadAll();
        EXPECT_ANY_THROW(Periods()) << bad;
    }
}

// Stage status is 0 for not reached or not listed, 1 for reached and waiting, and 2 for taken. The
// run has two wins, so stage 1 waits, stage 3 is out of reach, and stage 4 is not in the table.
TEST_F(BattleActivityRecords, ARunsStagesPayOnceAndItsChestWaitsTheGraceTime) {
    const std::string inPeriod1 = R"({"st": 1, "prd": 1, "rpt": 1, "suc": 2, "fai": 1, "rcv": 0})";
    const auto run = Run(inPeriod1, At(5, 12));
    EXPECT_TRUE(run.IsJoined(At(5, 12)));
    EXPECT_EQ(run.GetStageRewardStatus(1), 1);
    EXPECT_EQ(run.GetStageRewardStatus(3), 0);
    EXPECT_EQ(run.GetStageRewardStatus(4), 0);
    EXPECT_TRUE(run.HasAnyStageReward());
    // The same two wins with "rcv" at 2 turn stage 1 from waiting to taken, and stage 3 is still
    // unreached, so no reward is left to take.
    const auto taken = Run(R"({"st": 1, "prd": 1, "suc": 2, "rcv": 2})", At(5, 12));
    EXPECT_EQ(taken.GetStageRewardStatus(1), 2);
    EXPECT_FALSE(taken.HasAnyStageReward());
    // Three losses meet the ticket's "fai" limit, so the box is earned while the period is still
    // open.
    EXPECT_TRUE(Run(R"({"st": 1, "prd": 1, "suc": 1, "fai": 3})", At(5, 12)).IsGotRewardBox(At(5, 12)));

    // The bound of the grace time is inclusive; a second later the run loads without progress.
    EXPECT_EQ(run.GetDeferringPeriod(At(5, 15)), 1);
    EXPECT_EQ(run.GetDeferringPeriod(At(5, 15, 0, 1)), -1);
    const auto stale = Run(inPeriod1, At(5, 15, 0, 1));
    EXPECT_EQ(stale.SuccessCnt, 0);
    EXPECT_EQ(stale.FailCnt, 0);
    // Only the progress is dropped; the period id stays, so the record still tells which period it
    // was from.
    EXPECT_EQ(stale._periodId, 1);
    EXPECT_EQ(Run(inPeriod1, At(5, 15)).SuccessCnt, 2);

    // The first join of a new period is free though the last period had joins; a second is not.
    EXPECT_EQ(run.GetJoinPrice(At(7, 11)).CostValue, 0);
    // Here "prd" matches the open period 2 and "rpt" counts one join in it, so the full ticket
    // price applies.
    EXPECT_EQ(Run(R"({"st": 1, "prd": 2, "rpt": 1})", At(7, 11)).GetJoinPrice(At(7, 11)).CostValue, 1000);
}

// One win is below the limit of 3, so the chest can be due only through the grace time: yes at
// 14:30, no at 16:00 when grace is over, and no at 12:00 while period 1 is still open.
TEST_F(BattleActivityRecords, ADeferredChestIsRemindedWhileTheNextPeriodIsAnnounced) {
    // Period 1 ended at 14:00; period 2's notice began already: the deferred chest must still count.
    auto profile = Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>();
    profile->LoadProfile(Json(R"({"CLG_SC": {"st": 1, "prd": 1, "suc": 1}})"));
    ASSERT_EQ(Periods()->CalcPeriodStatus(At(5, 14, 30).Now(), GameMode::CLG_SC).status, PeriodStatus::AdvanceNotice);
    EXPECT_EQ(profile->NeedRemindReceive(At(5, 14, 30)), GameMode::CLG_SC);
    EXPECT_EQ(profile->NeedRemindReceive(At(5, 16)), GameMode::Null);
    EXPECT_EQ(profile->NeedRemindReceive(At(5, 12)), GameMode::Null);
    profile->LoadProfile(Json(R"({"CLG_SC": {"st": 1, "prd": 1, "suc": 1}})"));
}

// One load feeds three profiles: the week part stays in the mode profile, and the rest goes to the
// tier or limited-time profile by activity name.
TEST_F(BattleActivityRecords, TheActivityKeyKeepsTheWeekAndHandsEachActivityItsPart) {
    auto modes = Zarn::ProfileMgr::Get<Zarn::ActivityModeProfile>();
    // The capture must exist before the load to count its errors. The unreadable "x" is expected
    // to become 0 without an error being logged.
    const engine::LogCapture log;
    modes->LoadProfile(std::string(R"({"week": {"day": "2027-01-04", "seed": 77},
        "C_2v2": {"st": 1, "suc": "2", "fai": "x"}, "CLG_SC": {"st": 1, "prd": 1}})"));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(modes->LastWeekFirstDay(), "2027-01-04");
    EXPECT_EQ(modes->RandomSeed(), 77);
    const auto tiers = Zarn::ProfileMgr::Get<Zarn::CommonPayActivityProfile>();
    EXPECT_EQ(tiers->GetActModeRecord(ActMode::C_2v2).SuccessCnt(), 2);
    EXPECT_EQ(tiers->GetActModeRecord(ActMode::C_2v2).FailCnt(), 0);
    EXPECT_EQ(tiers->GetActModeRecord(ActMode::B_2v2).state, 0);
    EXPECT_EQ(Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>()->GetRecord(GameMode::CLG_SC)._state, 1);

    // A second load replaces everything. A week part that is no object falls back to an empty day
    // and seed -1, and the CLG_SC record, absent now, returns to state 0. The tier profile fetched
    // earlier sees the new 4 wins, so callers may keep their pointer across loads.
    modes->LoadProfile(std::string(R"({"week": 3, "C_2v2": {"st": 1, "suc": 4}})"));
    EXPECT_EQ(modes->LastWeekFirstDay(), "");
    EXPECT_EQ(modes->RandomSeed(), -1);
    EXPECT_EQ(tiers->GetActModeRecord(ActMode::C_2v2).SuccessCnt(), 4);
    EXPECT_EQ(Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>()->GetRecord(GameMode::CLG_SC)._state, 0);
}

} // namespace

namespace {

// The battle's mode and activity together choose the mark. PVP_2v2 needs an activity other than
// None, CLG_SC and CLG_SDW need none, and League_Group leaves no mark even with C_2v2. A result of
// 1 is a win, -1 a loss and 0 a draw.
TEST(BattleActivityMarks, AWonOrLostActivityBattleLeavesItsPagesMarkAndADrawNone) {
    using Zarn::SGData;
    const char* const marks[] = {"Mark_OneShot_WinCommonPayActivity", "Mark_OneShot_LoseCommonPayActivity",
                                 "Mark_OneShot_WinLimitedTimeActivity", "Mark_OneShot_LoseLimitedTimeActivity"};
    struct Case {
        const char* gameMode;
        const char* actMode;
        int win;
        const char* mark;
    };
    const std::vector<Case> cases{
        {"PVP_2v2", "B_2v2", 1, marks[0]},     {"PVP_2v2", "S_2v2", -1, marks[1]}, {"PVP_2v2", "S_2v2", 0, nullptr},
        {"PVP_2v2", "None", 1, nullptr},       {"CLG_SC", "None", 1, marks[2]},    {"CLG_SDW", "None", -1, marks[3]},
        {"League_Group", "C_2v2", 1, nullptr},
    };
    for (const Case& c : cases) {
        // Marks are kept in shared game data, so each case clears all four first; otherwise a mark
        // from an earlier case would look like its own.
        for (const char* mark : marks)
            SGData::Put(mark, engine::Value(), SGData::DataScope::Game);
        Zarn::FightStatusDataMgr::StoreLastBattleInfo(
            *engine::Json::Parse("{\"#Win\": " + std::to_string(c.win) + "}").AsDict(), c.gameMode, c.actMode);
        // All four are checked, which also catches a second mark set beside the expected one.
        for (const char* mark : marks) {
            const bool expected = c.mark != nullptr && std::string(c.mark) == mark;
            EXPECT_EQ(SGData::GetBool(mark, false, SGData::DataScope::Game), expected)
                << c.gameMode << " " << c.actMode << " " << c.win << " " << mark;
        }
    }
}

} // namespace
