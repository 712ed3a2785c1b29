/*
 * Checks the two halves of a weekly window: reading a JSON entry into an offset from Monday 00:00
 * and a length, and judging a moment against such numbers. Entry feeds the parser, while the later
 * tests pass seconds straight to CalcWeeklyPeriodStatus for one window or CalcOpenStatus for a
 * list. Both give back a wait through their last argument, which is checked along with the open
 * state.
 */
#include "game/missions/battle/weekly_period_cfg_info.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/value.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Zarn::CfgDataHelper;
using Zarn::WeeklyPeriodCfgInfo;

// 2027-01-04 is a Monday.
engine::DateTime At(int day, int hour, int minute = 0, int second = 0, int ms = 0) {
    // In January 2027 days 5 to 10 run from Tuesday to Sunday of the first week, and day 11 is the
    // next Monday.
    return engine::DateTime(2027, 1, day, hour, minute, second, ms);
}

WeeklyPeriodCfgInfo Entry(const char* json, bool readId = true) {
    return WeeklyPeriodCfgInfo::FromEntry(engine::Json::Parse(json), readId);
}

TEST(WeeklyPeriod, AnEntryBecomesAnOffsetFromMondayAndALengthInSeconds) {
    const WeeklyPeriodCfgInfo saturday = Entry(R"({"id": 2, "from": {"days": 5, "hours": 20, "minutes": 30},
                                                   "sustain": 3.5})");
    EXPECT_EQ(saturday.id, 2);
    EXPECT_EQ(saturday.offset, 5 * 86400 + 20 * 3600 + 30 * 60);
    // sustain is given in hours and may be a fraction: 3.5 * 3600 = 12600. Numbers written as
    // strings are read too, as the next check shows.
    EXPECT_EQ(saturday.sustain, 12600);
    EXPECT_EQ(Entry(R"({"from": {"days": "0", "hours": 0, "minutes": 0}, "sustain": "1.5"})").sustain, 5400);
    EXPECT_EQ(Entry(R"({"id": 7, "from": {"days": 1, "hours": 0, "minutes": 0}})", false).id, 0);
    // An unusable length gives a window of 0 seconds instead of an error, unlike a bad opening,
    // which throws.
    for (const char* sustain : {R"("")", R"("soon")", "null"}) {
        const std::string json =
            std::string(R"({"from": {"days": 1, "hours": 2, "minutes": 3}, "sustain": )") + sustain + "}";
        EXPECT_EQ(Entry(json.c_str()).sustain, 0) << sustain;
    }
}

TEST(WeeklyPeriod, AnEntryWithoutAWholeOpeningFailsTheLoad) {
    for (const char* bad : {R"({"sustain": 2})", R"({"from": {"days": 1, "hours": 2}})",
                            R"({"from": {"days": 1.5, "hours": 2, "minutes": 0}})",
                            R"({"from": {"days": "x", "hours": 2, "minutes": 0}})", R"([1])"}) {
        EXPECT_ANY_THROW(Entry(bad)) << bad;
    }
}

TEST(WeeklyPeriod, OpenTestCountsBothEndsAndWaitsForTheNextWeekAfterTheClose) {
    // Tuesday 10:00 for two hours.
    const std::int32_t open = 86400 + 10 * 3600;
    const std::int32_t length = 7200;
    struct Case {
        engine::DateTime now;
        bool isOpen;
        std::int32_t rest;
    };
    // rest is the time to the close while the window is open and the time to the next opening
    // otherwise. One second after the close, 7201 seconds have passed since the opening, so 604800
    // - 7201 remain. Half a second before the opening the wait is cut down to 0, yet the window is
    // still closed.
    const std::vector<Case> cases{
        {At(5, 10), true, 7200},                               // at the opening
        {At(5, 12), true, 0},                                  // at the closing
        {At(5, 12, 0, 1), false, 604800 - 7201},               // one second after
        {At(5, 9), false, 3600},                               // earlier the same day
        {At(5, 9, 59, 59, 500), false, 0},                     // a fraction before the opening
        {At(10, 23), false, 604800 - (5 * 86400 + 13 * 3600)}, // Sunday belongs to the week before
        {At(11, 0), false, open},                              // Monday 00:00 starts a new week
    };
    for (const Case& c : cases) {
        // No case expects -5, so a call that leaves rest unwritten fails.
        std::int32_t rest = -5;
        EXPECT_EQ(CfgDataHelper::CalcWeeklyPeriodStatus(c.now, open, length, rest), c.isOpen) << c.now.ToString();
        EXPECT_EQ(rest, c.rest) << c.now.ToString();
    }
}

TEST(WeeklyPeriod, AWindowRunningPastSundayIsCutAtTheEndOfTheWeek) {
    // Sunday 22:00 for four hours: Monday 01:00 is a new week, before its opening.
    const std::int32_t open = 6 * 86400 + 22 * 3600;
    std::int32_t rest = 0;
    EXPECT_TRUE(CfgDataHelper::CalcWeeklyPeriodStatus(At(10, 23), open, 4 * 3600, rest));
    EXPECT_FALSE(CfgDataHelper::CalcWeeklyPeriodStatus(At(11, 1), open, 4 * 3600, rest));
    // Monday 01:00 is 3600 seconds into the new week, so the wait runs to the coming Sunday 22:00.
    EXPECT_EQ(rest, open - 3600);
}

TEST(WeeklyPeriod, TheFirstOpenWindowInListOrderWinsElseTheShortestWait) {
    const std::vector<WeeklyPeriodCfgInfo> overlapping{{1, 86400, 7200}, {2, 86400 - 3600, 4 * 3600}};
    std::int32_t rest = 0;
    // Tuesday 00:30 lies in both windows. The first closes at 02:00, which gives 5400; the second
    // would give 9000.
    EXPECT_EQ(CfgDataHelper::CalcOpenStatus(overlapping, At(5, 0, 30), rest), 1);
    EXPECT_EQ(rest, 5400);

    // Wednesday 08:00: one opens at 10:00, one closed yesterday.
    const std::vector<WeeklyPeriodCfgInfo> closed{{3, 86400, 3600}, {4, 2 * 86400 + 10 * 3600, 3600}};
    // Window 4 opens in two hours, while window 3 has to wait for next Tuesday, so 7200 is the
    // shorter wait.
    EXPECT_EQ(CfgDataHelper::CalcOpenStatus(closed, At(6, 8), rest), -1);
    EXPECT_EQ(rest, 7200);

    EXPECT_EQ(CfgDataHelper::CalcOpenStatus({}, At(6, 8), rest), -1);
    // With no window to wait for, rest is the largest 32-bit value.
    EXPECT_EQ(rest, 2147483647);
}

} // namespace
