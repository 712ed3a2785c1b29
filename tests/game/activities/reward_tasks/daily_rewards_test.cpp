/*
 * Checks the daily reward windows and the share rewards against a clock that the tests move around
 * a fixed noon. Tables supply the windows and targets, while records supply the claim flags, the
 * counts and the time they were written. That time decides whether the flags and counts still
 * belong to today. A test therefore sets the clock first and then asks for the state, often
 * several times on one loaded record.
 */
#include "game/activities/activity_manager.h"
#include "game/activities/reward_tasks/activity_daily_period.h"
#include "game/activities/reward_tasks/daily_period_rwd_cfg_data.h"
#include "game/activities/reward_tasks/daily_period_rwd_profile.h"
#include "game/activities/reward_tasks/festival_share_cfg_data.h"
#include "game/activities/reward_tasks/share_profiles.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

// The fixture's now is Monday 2023-11-13 12:00 UTC.
constexpr std::int64_t kNoon = 1699876800;
// s is the starting hour of the day and h the length in hours; both may have fractions, and s may
// be quoted. "7.5" with 1.5 runs from 07:30 to 09:00.
constexpr const char* kWindows = R"([
  {"id": 0, "tag": "Lunch", "s": 12, "h": 2, "rwd": "gold:500"},
  {"id": -1, "tag": "Hidden", "s": 1, "h": 1},
  {"id": 2, "tag": "Breakfast", "s": "7.5", "h": 1.5, "rwd": "gold:100"}
])";
// The period lasts 168 hours, seven days from the fixture's Monday, and its target is three
// shares.
constexpr const char* kShares = R"([{"id": 4, "tag": "SkyFestivalShare", "s": "2023-11-13", "h": 168, "amt": 3,
                                     "rwd": "gold:800"}])";

class DailyRewardsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("dailyPeriodRwd", kWindows);
        WriteConfig("festivalShareRwd", kShares);
    }
    // The clock takes milliseconds, hence the factor; negative values give a time before noon.
    void At(std::int64_t secondsAfterNoon) { timeManager->ResetServerTime((kNoon + secondsAfterNoon) * 1000); }
    // Copies the dictionary into a local so that the pointer stays valid during the load. The
    // record is the one ProfileMgr holds, not a new one for each call.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& text) {
        const auto record = ProfileMgr::Get<T>();
        const engine::ValueDict object = *engine::Json::Parse(text).AsDict();
        record->LoadProfile(&object);
        return record;
    }
};

TEST_F(DailyRewardsTest, AWindowIsClaimableFromItsFirstSecondToItsLastThoughTheRegistrySeesItStrictly) {
    const auto table = CfgDataCollection::Get<DailyPeriodRwdCfgData>();
    ASSERT_NE(table->GetAllPeriod(), nullptr);
    EXPECT_EQ(table->GetAllPeriod()->size(), 2u) << "a negative id is skipped";
    const auto record = Load<DailyPeriodRwdProfile>("{}");
    struct Case {
        std::int64_t after;
        bool registrySees;
        DailyPeriodRwdState state;
    };
    // Lunch runs from 0 to 7200 seconds after noon. The table's lookup leaves out both of these
    // edges, while the profile's state includes them, so at 0 and at 7200 the two disagree. One
    // second outside either edge the state changes.
    for (const Case& c :
         {Case{0, false, DailyPeriodRwdState::CanReceive}, Case{3600, true, DailyPeriodRwdState::CanReceive},
          Case{7200, false, DailyPeriodRwdState::CanReceive}, Case{7201, false, DailyPeriodRwdState::Passed},
          Case{-1, false, DailyPeriodRwdState::TimeNotArrived}}) {
        At(c.after);
        const auto now = TimeManager::Inst()->ClientTrustyNowTime();
        EXPECT_EQ(table->GetActivePeriod(now) != nullptr, c.registrySees) << c.after;
        EXPECT_EQ(record->GetPeriodState(0), c.state) << c.after;
    }
    // An unknown id is answered like a window still to come, so callers get no error for it.
    EXPECT_EQ(record->GetPeriodState(9), DailyPeriodRwdState::TimeNotArrived) << "no such window";
}

TEST_F(DailyRewardsTest, AClaimedWindowReadsClaimedTodayAndFreshTomorrow) {
    At(1800);
    // Claimed 100 seconds before the clock's time; bit 0 of rcv belongs to the window with id 0.
    const auto record = Load<DailyPeriodRwdProfile>(R"({"tm": )" + std::to_string(kNoon + 1700) + R"(, "rcv": 1})");
    EXPECT_EQ(record->GetPeriodState(0), DailyPeriodRwdState::Received);
    At(7201);
    EXPECT_EQ(record->GetPeriodState(0), DailyPeriodRwdState::Received) << "passed, but claimed";
    // 82800 seconds after noon is 11:00 on Tuesday, an hour before the window opens again.
    At(86400 - 3600);
    EXPECT_EQ(record->GetPeriodState(0), DailyPeriodRwdState::TimeNotArrived) << "the next morning";
    // The loaded record still carries rcv 1 from Monday. The mask reads 0 because the day has
    // changed, without a new record being loaded.
    EXPECT_EQ(record->ReceiveMask(), 0) << "a new day clears the flags";
}

TEST_F(DailyRewardsTest, AWindowsHoursReadAsTwoDigitHoursAndMinutes) {
    EXPECT_EQ(ZarnGUI::Activity_DailyPeriod::ConvertSecOffsetToHM(43200), "12:00");
    EXPECT_EQ(ZarnGUI::Activity_DailyPeriod::ConvertSecOffsetToHM(5400), "01:30");
    // The end of the day is written as 24:00 and does not wrap to 00:00, so a window that ends at
    // midnight reads in order.
    EXPECT_EQ(ZarnGUI::Activity_DailyPeriod::ConvertSecOffsetToHM(86400), "24:00");
    // Points into the current table, so it is read before the table is replaced further down.
    const auto* breakfast = CfgDataCollection::Get<DailyPeriodRwdCfgData>()->GetPeriod(2);
    ASSERT_NE(breakfast, nullptr);
    EXPECT_EQ(ZarnGUI::Activity_DailyPeriod::ConvertSecOffsetToHM(breakfast->startOffset), "07:30");
    EXPECT_EQ(ZarnGUI::Activity_DailyPeriod::ConvertSecOffsetToHM(breakfast->startOffset + breakfast->sustain),
              "09:00");
    WriteConfig("dailyPeriodRwd", R"([{"id": 0, "s": 12}])");
    EXPECT_ANY_THROW(CfgDataCollection::Get<DailyPeriodRwdCfgData>()) << "a window without its length";
}

TEST_F(DailyRewardsTest, ASharesStateFollowsTodaysCountAndTheFestivalsTarget) {
    // One minute before noon is the same day; the other time is a full day earlier, so its count
    // no longer applies.
    const std::string today = std::to_string(kNoon - 60);
    const std::string yesterday = std::to_string(kNoon - 86400);
    // The daily reward needs no particular festival, and two shares today already make it
    // claimable. The festival reward needs the id of the running period, 4, and three shares. So
    // two shares leave the festival unfinished at 2, and a record with id 3 counts 5 for the day
    // but 0 for the festival.
    struct Case {
        std::string record;
        RewardTaskState daily;
        std::int32_t dailyCount;
        RewardTaskState festival;
        std::int32_t festivalCount;
    };
    const std::vector<Case> cases{
        {R"({"id": 4, "amt": 3, "rcv": 0, "tm": )" + today + "}", RewardTaskState::CanReceive, 3,
         RewardTaskState::CanReceive, 3},
        {R"({"id": 4, "amt": 2, "rcv": 0, "tm": )" + today + "}", RewardTaskState::CanReceive, 2,
         RewardTaskState::Unfinish, 2},
        {R"({"id": 4, "amt": 5, "rcv": 1, "tm": )" + today + "}", RewardTaskState::Received, 5,
         RewardTaskState::Received, 5},
        {R"({"id": 4, "amt": 3, "rcv": 0, "tm": )" + yesterday + "}", RewardTaskState::Unfinish, 0,
         RewardTaskState::Unfinish, 0},
        {R"({"id": 3, "amt": 5, "rcv": 0, "tm": )" + today + "}", RewardTaskState::CanReceive, 5,
         RewardTaskState::Unfinish, 0},
    };
    for (const Case& c : cases) {
        // Both profiles read the same record text, so differences between them come only from
        // their own rules.
        const auto daily = Load<DailyShareProfile>(c.record);
        const auto festival = Load<FestivalShareProfile>(c.record);
        EXPECT_EQ(daily->GetActivePeriodTaskState(), c.daily) << c.record;
        EXPECT_EQ(daily->GetTodaySharedCount(), c.dailyCount) << c.record;
        EXPECT_EQ(festival->GetActivePeriodTaskState(), c.festival) << c.record;
        EXPECT_EQ(festival->GetTodaySharedCount(), c.festivalCount) << c.record;
    }
    // The last case left five shares of today in the profile, and they must survive this load.
    ProfileMgr::Get<DailyShareProfile>()->LoadProfile(nullptr);
    EXPECT_EQ(ProfileMgr::Get<DailyShareProfile>()->GetTodaySharedCount(), 5) << "a reply without it keeps the record";
}

TEST_F(DailyRewardsTest, WithoutAShareKitTheShareEventsAreNotListedWhileTheWindowsAre) {
    // The festival's share period is open at the fixture's now, yet no share can be counted here.
    ASSERT_NE(CfgDataCollection::Get<FestivalShareCfgData>()->GetActivePeriod(ActivityManager::Now()), nullptr);
    // An id of 0 means that the event is not listed. The windows are listed as an event of their
    // own, whether or not one of them is open at this moment.
    EXPECT_EQ(ActivityInfo(ActivityType::DailyPeriod).id, 1) << "the windows are open every week";
    EXPECT_EQ(ActivityInfo(ActivityType::DailyShare).id, 0);
    EXPECT_EQ(ActivityInfo(ActivityType::FestivalShare).id, 0);
    // Kept in a variable because the staleness check runs on an entry that has already been built.
    ActivityInfo festival(ActivityType::FestivalShare);
    EXPECT_FALSE(festival.RefreshStaleIfNeed()) << "and they do not read as stale on every check";
}

} // namespace
} // namespace Zarn
