/*
 * Checks the sign-in rules at three levels: the pure date arithmetic, the reward tables and the
 * server records that combine both. The date functions take every time as an argument, in seconds,
 * and report the next day as a number, with -1 for all claimed and -2 for a closed newcomers'
 * window. The record tests load several records into one profile object in turn, so what an
 * earlier load left behind is part of what they check.
 */
#include "game/activities/sign_in/sign_in_cfg_data.h"
#include "game/activities/sign_in/sign_in_days.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/data/tables/cfg_data_collection.h"

#include "engine/base/json.h"
#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

constexpr double kDay = SignInDays::kSecondsPerDay;
// 2023-11-13 00:00 UTC, a Monday.
constexpr double kMidnight = 1699833600;

TEST(SignInDaysTest, TheWeeklyDayFollowsTheLastClaimAndWaitsForTheZonesMidnight) {
    // In the zone case, now is 01:00 UTC and the zone adds three hours, so it is 04:00 locally and
    // midnight is 20 hours off. The claim at 22:00 UTC the evening before was 01:00 local time,
    // hence on the same local day, and day 2 must wait.
    const struct {
        const char* what;
        std::int32_t received, days;
        double lastClaim, now, zone;
        std::int32_t next;
        double wait;
    } cases[] = {
        {"claimed yesterday", 3, 7, kMidnight - 3600, kMidnight + 3600, 0, 4, 0},
        {"claimed earlier today", 3, 7, kMidnight + 60, kMidnight + 3600, 0, 4, kDay - 3600},
        {"three days ago skips nothing", 3, 7, kMidnight - 3 * kDay, kMidnight + 3600, 0, 4, 0},
        {"a claim in the future counts as today's", 3, 7, kMidnight + 7200, kMidnight + 3600, 0, 4, kDay - 3600},
        {"the zone moves midnight", 1, 7, kMidnight - 7200, kMidnight + 3600, 3 * 3600, 2, kDay - 4 * 3600},
        {"all claimed", 7, 7, kMidnight - kDay, kMidnight + 3600, 0, -1, 0},
        {"no scheme at all", 0, 0, 0, kMidnight, 0, -1, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 shows that the function writes the wait itself, even where the answer
        // is 0.
        double wait = -1;
        EXPECT_EQ(SignInDays::NextSignInDay(c.received, c.days, c.lastClaim, c.now, c.zone, wait), c.next) << c.what;
        EXPECT_DOUBLE_EQ(wait, c.wait) << c.what;
    }
}

TEST(SignInDaysTest, TheNewcomersWindowClosesAtAMidnightAndAllClaimedComesBeforeOver) {
    // Registered at 23:30: the window ends nine midnights later, not nine times 24 hours.
    const double registered = kMidnight - 1800;
    // The count starts at the midnight before registration: 12 November 00:00 plus nine days is 21
    // November 00:00.
    const double out = SignInDays::RegisterOutDateTime(registered, 9, 0);
    EXPECT_DOUBLE_EQ(out, kMidnight - kDay + 9 * kDay);
    double wait = 0;
    // Only two minutes separate claim and now, but midnight lies between them, so day 4 is open at
    // once.
    EXPECT_EQ(SignInDays::NextRegisterDay(3, 7, out, kMidnight - 60, kMidnight + 60, 0, wait), 4);
    EXPECT_DOUBLE_EQ(wait, 0);
    EXPECT_EQ(SignInDays::NextRegisterDay(3, 7, out, kMidnight + 10, kMidnight + 60, 0, wait), 4);
    EXPECT_DOUBLE_EQ(wait, kDay - 60);
    // Now is past the end here, yet -1 wins over -2 because all seven days are claimed.
    EXPECT_EQ(SignInDays::NextRegisterDay(7, 7, out, 0, out + 10, 0, wait), -1);
    // The end is exclusive: at exactly `out` the window is already closed.
    EXPECT_EQ(SignInDays::NextRegisterDay(4, 7, out, 0, out, 0, wait), -2);
    // The weekly sign-in takes over the day after the last newcomer's claim.
    EXPECT_FALSE(SignInDays::IsOpenDailyLogin(-1, kMidnight + 10, kMidnight + 60, 0));
    EXPECT_TRUE(SignInDays::IsOpenDailyLogin(-1, kMidnight + 10, kMidnight + kDay + 60, 0));
    EXPECT_FALSE(SignInDays::IsOpenDailyLogin(4, kMidnight - kDay, kMidnight + 60, 0));
}

class SignInRecordTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("signInReward", R"([["gold:1","gold:2","gold:3"],["diamond:1","diamond:2"]])");
        // Day 2 appears twice and the later entry wins; day 3 is a bare number that is read as the
        // text "30".
        WriteConfig("registerReward", R"({"open": 7, "max": 9, "reward": {"1": "gold:10", "2": "gold:20,diamond:5",
                                           "3": 30, "2": "gold:25,diamond:5"}})");
    }
    static std::shared_ptr<engine::ValueDict> Dict(const std::string& text) {
        return engine::Json::TryParse(text)->AsDict();
    }
    static constexpr double kNow = kMondayNoonMs / 1000.0;
};

TEST_F(SignInRecordTest, TheTablesClampTheSchemeAndReadTheNewcomersDaysByNumber) {
    const auto schemes = CfgDataCollection::Get<SignInCfgData>();
    // Scheme 5 is clamped to the last one, index 1, which has two days; -3 is clamped to 0. Day
    // indexes start at 0 and are not clamped, so index 2 of scheme 1 gives an empty reward.
    EXPECT_EQ(schemes->GetWeeklyRewardScheme(5).size(), 2u);
    EXPECT_EQ(schemes->GetDailyReward(-3, 0), "gold:1");
    EXPECT_EQ(schemes->GetDailyReward(1, 2), "");
    const auto newcomer = CfgDataCollection::Get<RegisterRewardCfgData>();
    // The number of days comes from "open", not from how many rewards are listed.
    EXPECT_EQ(newcomer->RewardDays(), 7);
    EXPECT_EQ(newcomer->GetRewardStr(2), "gold:25,diamond:5");
    EXPECT_EQ(newcomer->GetRewardStr(3), "30");
    EXPECT_EQ(newcomer->GetRewardStr(8), "");
}

TEST_F(SignInRecordTest, RecordsReadLenientlyAndAnUnreadableWeekKeepsTheStart) {
    auto signIn = ProfileMgr::Get<SignInRewardProfile>();
    signIn->LoadProfile(Dict(R"({"day": "2", "sch": 1, "tm": 100, "week": "2023-11-13"})").get());
    EXPECT_EQ(signIn->receivedDayIdx, 2);
    // 13 November is day 317 of 2023: 304 days up to the end of October, plus 13.
    EXPECT_EQ(signIn->StartDate.DayOfYear(), 317);
    signIn->LoadProfile(Dict(R"({"day": 1, "week": ""})").get());
    EXPECT_EQ(signIn->receivedDayIdx, 1);
    EXPECT_EQ(signIn->StartDate.DayOfYear(), 317);
    // Scheme 1 has two days: with both claimed nothing is left, so today reads as signed.
    signIn->LoadProfile(Dict(R"({"day": 2, "sch": 1, "tm": 0})").get());
    EXPECT_TRUE(signIn->HasReceivedToday());
    // A null record resets the claimed day instead of keeping the last one.
    signIn->LoadProfile(nullptr);
    EXPECT_EQ(signIn->receivedDayIdx, 0);
    EXPECT_FALSE(signIn->HasReceivedToday());

    auto newcomer = ProfileMgr::Get<RegisterRewardProfile>();
    newcomer->LoadProfile(Dict(R"({"reg": )" + std::to_string(kNow) + R"(, "day": 0})").get());
    EXPECT_FALSE(newcomer->HasReceivedToday());
    EXPECT_FALSE(newcomer->IsOpenDailyLoginReward());
    // Registration and now are the same instant, so what is left is nine days less the time gone
    // since that day's midnight.
    EXPECT_DOUBLE_EQ(newcomer->GetLeftTime(), kMidnight + 9 * kDay - kNow);
    // Without a registration time the window closed long ago: the weekly sign-in runs.
    newcomer->LoadProfile(Dict(R"({"day": 2})").get());
    EXPECT_TRUE(newcomer->IsOutOfDate());
    EXPECT_TRUE(newcomer->IsOpenDailyLoginReward());
}

} // namespace
} // namespace Zarn
