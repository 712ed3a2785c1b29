#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/core/time/time_period.h"
#include "game/core/time/time_util.h"

#include "engine/scene/scene_fixture.h"
#include "support/temp_folder.h"

#include <ctime>
#include <vector>

using engine::DateTime;

namespace Zarn {
namespace {

TEST(TimeUtil, ClockHoursOfTheTables) {
    EXPECT_FLOAT_EQ(TimeUtil::Hour2Seconds(8.5f), 31800.0f) << "08:50, not 08:30";
    EXPECT_NEAR(TimeUtil::Hour2Seconds(20.3f), 73800.0f, 0.5f);
    EXPECT_FLOAT_EQ(TimeUtil::Hour2Seconds(0.0f), 0.0f);
}

TEST(TimeUtil, WeeksAndDays) {
    EXPECT_EQ(TimeUtil::GetMonday00(DateTime(2023, 11, 19, 22)), DateTime(2023, 11, 13));
    EXPECT_EQ(TimeUtil::GetMonday00(DateTime(2023, 11, 13, 10)), DateTime(2023, 11, 13));
    EXPECT_EQ(TimeUtil::GetSunday235959(DateTime(2023, 11, 15)), DateTime(2023, 11, 19, 23, 59, 59));
    EXPECT_TRUE(TimeUtil::IsSameWeek(DateTime(2023, 11, 13), DateTime(2023, 11, 19, 23)));

    const double sunday23 = 1699830000; // 2023-11-12 23:00 UTC, a Sunday
    EXPECT_FALSE(TimeUtil::IsSameWeekByTimestamp(sunday23, sunday23 + 2 * 3600, 0));
    EXPECT_TRUE(TimeUtil::IsSameWeekByTimestamp(sunday23, sunday23 + 2 * 3600, -3 * 3600.0));

    const double beforeMidnight = 1699833540; // 23:59 UTC
    EXPECT_EQ(TimeUtil::GetDiffDay(beforeMidnight, beforeMidnight + 120, 0), 1);
    EXPECT_EQ(TimeUtil::GetDiffDay(beforeMidnight + 120, beforeMidnight, 0), -1);
    EXPECT_EQ(TimeUtil::GetDiffDay(beforeMidnight, beforeMidnight + 120, 3600), 0);
    EXPECT_TRUE(TimeUtil::IsSameDay(beforeMidnight, beforeMidnight + 120, 3600));

    EXPECT_EQ(TimeUtil::GetMondayTimestamp(1700000000.5, 0), 1699833600.0);
    EXPECT_EQ(TimeUtil::GetOclock00ByTimestamp(1700000000.5, 0), 1699920000.5);
    EXPECT_EQ(TimeUtil::GetOclock00ByTimestamp(1699920000, 28800), 1699891200.0);
}

TEST(TimeUtil, WeekOfYearStartsWithTheWeekOfFirstJanuary) {
    struct Case {
        DateTime day;
        int week;
    };
    for (const Case& c : {Case{DateTime(2024, 1, 1), 1}, Case{DateTime(2023, 1, 1), 1}, Case{DateTime(2023, 1, 2), 2},
                          Case{DateTime(2023, 12, 31), 53}}) {
        EXPECT_EQ(TimeUtil::WeekOfYear(c.day), c.week) << c.day.ToString();
    }
}

TEST(TimeUtil, LocalTimeUsesTheOffsetInForceAtTheTimestamp) {
    testing_support::ScopedEnv zone("TZ", "Europe/Berlin");
    tzset();
    EXPECT_EQ(TimeUtil::TimestampToLocalTime(1688212800), DateTime(2023, 7, 1, 14)) << "summer time";
    EXPECT_EQ(TimeUtil::TimestampToLocalTime(1704110400), DateTime(2024, 1, 1, 13));
    ::unsetenv("TZ");
    tzset();
}

TEST(TimeUtil, DeviceUtcClockInMilliseconds) {
    EXPECT_NEAR(static_cast<double>(TimeUtil::GetUtcTimestamp()), DateTime::UtcNow().ToUnixMilliseconds(), 2000.0);
    EXPECT_EQ(TimeUtil::GetUnixTimeStamp(DateTime(2023, 11, 13)), 1699833600.0);
    EXPECT_EQ(TimeUtil::GetDateTimeAtZone(1699833600.0, 28800), DateTime(2023, 11, 13, 8));
}

TEST(TimePeriod, Text) {
    EXPECT_EQ((TimePeriod{3600, 7200}.ToString()), "[TimePeriod: openOffset=3600, closeOffset=7200]");
}

class TimeExTest : public SceneTest {};

TEST_F(TimeExTest, PauseAndResumeTellListenersOnlyOnAChange) {
    std::vector<std::pair<bool, float>> seen;
    const Messegers::Callback<bool> listener = [&](bool paused) {
        seen.emplace_back(paused, engine::Time::TimeScale());
    };
    Messenger<bool>::AddListener("ManualPauseGame", listener);
    engine::LogCapture log;

    engine::Time::SetTimeScale(0.5f);
    TimeEx::PauseTime();
    TimeEx::PauseTime();
    EXPECT_TRUE(TimeEx::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), TimeEx::PAUSE_SCALE) << "a tiny flow, never 0";
    TimeEx::ResumeTime();
    TimeEx::ResumeTime();
    Messenger<bool>::RemoveListener("ManualPauseGame", listener);

    EXPECT_EQ(seen, (std::vector<std::pair<bool, float>>{{true, 0.5f}, {false, TimeEx::PAUSE_SCALE}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "PauseTime"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "ResumeTime"), 2);
    EXPECT_FALSE(TimeEx::IsPaused());
}

} // namespace
} // namespace Zarn
