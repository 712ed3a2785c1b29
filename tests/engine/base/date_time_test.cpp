/*
 * Pins the calendar arithmetic, Unix time, local offset and text forms of DateTime and TimeSpan,
 * mostly through tables of literal cases. Dates outside the calendar or the supported range throw
 * ArgumentError, bad patterns and unreadable text throw FormatError, and spans too large for their
 * ticks throw OverflowError. The local offset depends on the TZ variable of the whole process, so
 * the test that changes it also restores it.
 */
#include "engine/base/date_time.h"
#include "engine/base/errors.h"
#include "engine/base/formatter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(DateTime, CalendarAcrossLeapYears) {
    struct Case {
        DateTime start;
        double days;
        int year, month, day;
        DayOfWeek weekday;
    };
    // The step of -367 days crosses all 366 days of 2024 and then one more, which lands on the
    // last day of 2023.
    const Case cases[] = {
        {DateTime(2024, 2, 28), 1, 2024, 2, 29, DayOfWeek::Thursday},
        {DateTime(2024, 2, 28), 2, 2024, 3, 1, DayOfWeek::Friday},
        {DateTime(2023, 2, 28), 1, 2023, 3, 1, DayOfWeek::Wednesday},
        {DateTime(1900, 2, 28), 1, 1900, 3, 1, DayOfWeek::Thursday}, // not a leap year
        {DateTime(2000, 2, 28), 1, 2000, 2, 29, DayOfWeek::Tuesday}, // a leap year
        {DateTime(2024, 12, 31), 1, 2025, 1, 1, DayOfWeek::Wednesday},
        {DateTime(2025, 1, 1), -367, 2023, 12, 31, DayOfWeek::Sunday},
        {DateTime(1, 1, 1), 0, 1, 1, 1, DayOfWeek::Monday},
    };
    for (const Case& c : cases) {
        const DateTime t = c.start.AddDays(c.days);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << t.ToString();
    }
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // When the target month is shorter, the day is cut to its last one instead of spilling into
    // the next month. Going back 13 months from 31 March 2024 gives 28 February 2023, with the
    // time of day kept.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31, 10, 0, 0).AddMonths(-13), DateTime(2023, 2, 28, 10, 0, 0));
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentError);
    // Both ends of the range refuse to be passed; a default DateTime sits at the lower end.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), engine::ArgumentError);
    EXPECT_THROW(DateTime().AddSeconds(-1), engine::ArgumentError);
}

TEST(DateTime, UnixTimeAndArithmetic) {
    // Half a second has an exact binary form, so the value can survive the trip there and back
    // unchanged.
    const DateTime t = DateTime::FromUnixSeconds(1700000000.5);
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2023-11-14 22:13:20.500");
    EXPECT_DOUBLE_EQ(t.ToUnixSeconds(), 1700000000.5);
    EXPECT_DOUBLE_EQ(DateTime::FromUnixMilliseconds(1700000000123.0).ToUnixMilliseconds(), 1700000000123.0);
    EXPECT_EQ(DateTime::FromUnixSeconds(-86400), DateTime(1969, 12, 31));
    EXPECT_EQ(t.Date(), DateTime(2023, 11, 14));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 22, 13, 20, 500));

    const TimeSpan span = DateTime(2024, 3, 1, 6, 0, 0) - DateTime(2024, 2, 28, 0, 0, 0);
    // The span crosses 29 February. Days and Hours are its separate parts, while the Total calls
    // express the whole span in one unit: 2.25 * 86400 = 194400 seconds.
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 6);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 2.25);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 194400.0);
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddTicks(1));
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::FromHours(-1.5), DateTime(2023, 12, 31, 22, 30, 0));
}

TEST(DateTime, LocalOffsetIsTheOneInForceAtTheTime) {
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv. After this, saved
    // only tells whether the variable was set.
    const std::string previous = saved ? saved : "";
    setenv("TZ", "Europe/London", 1);
    // Makes the C library read TZ again; changing the variable alone need not take effect.
    tzset();
    // London kept UTC+1 all year from 1968 to 1971, and is on summer time in July.
    EXPECT_EQ(DateTime::LocalOffsetSecondsAt(0), 3600);
    EXPECT_EQ(DateTime::LocalOffsetSecondsAt(1705000000), 0);    // January 2024
    EXPECT_EQ(DateTime::LocalOffsetSecondsAt(1720000000), 3600); // July 2024
    // An unset TZ and an empty one mean different zones, so the variable is removed if it was not
    // there before. The checks above use EXPECT, which carries on after a failure, so this restore
    // still runs.
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(DateTime, FormatsAndParses) {
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    // A pattern of one letter alone selects a whole layout: "s" gives the full sortable form,
    // while in "s.FFF" the same letter is just the seconds. Quotes and backslashes mark literal
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd", "2024-03-05"},
        {"MM/dd HH:mm", "03/05 14:07"},
        {"MM.dd", "03.05"},
        {"yyyy.M", "2024.3"},
        {"MMdd", "0305"},
        {"hh:mm tt", "02:07 PM"},
        {"ddd, MMM d", "Tue, Mar 5"},
        {"dddd MMMM", "Tuesday March"},
        {"HH::mm::ss", "14::07::09"},
        {"yy'y' \\M", "24y M"},
        {"s.FFF", "9.045"},
        {"G", "03/05/2024 14:07:09"},
        {"s", "2024-03-05T14:07:09"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(t.ToString(format), expected) << format;
    EXPECT_EQ(t.ToString(), "03/05/2024 14:07:09");
    // Only the first colon of an item separates the index from the pattern, so "HH:mm" arrives
    // whole.
    EXPECT_EQ(engine::Format("{0:HH:mm}-{1:HH:mm}", t, t.AddHours(2)), "14:07-16:07");
    EXPECT_THROW(t.ToString("Q"), engine::FormatError);

    // Spaces around the text, missing seconds and a closing Z are accepted, but the whole text
    // must be used up. Hour 24 and days that do not exist give no value.
    const std::pair<const char*, std::optional<DateTime>> parses[] = {
        {"2024-03-05", DateTime(2024, 3, 5)},
        {" 2024-03-05 14:07:09 ", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024/3/5 4:07", DateTime(2024, 3, 5, 4, 7, 0)},
        {"2024-03-05T14:07:09.045Z", t},
        {"03/05/2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2023-02-29", std::nullopt},
        {"2024-03-05 24:00", std::nullopt},
        {"2024-03-05x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : parses)
        EXPECT_EQ(DateTime::TryParse(text), expected) << text;
    EXPECT_THROW(DateTime::Parse("soon"), engine::FormatError);
}

TEST(TimeSpan, PartsAndFormats) {
    const TimeSpan span = TimeSpan(1, 2, 3, 4, 500);
    // The seven fraction digits are ticks of 100 ns. A whole number of seconds, as in the next
    // check, prints no fraction.
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-3725).ToString(), "-01:02:05");
    EXPECT_EQ(span.ToString("g"), "1:2:03:04.5");
    EXPECT_EQ(span.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(span.ToString("d'd 'h'h'"), "1d 2h");
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Hours(), -1); // parts are cut toward zero
    // Both parts carry the sign, so they add up to the whole: -60 - 30 = -90 minutes.
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Minutes(), -30);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    EXPECT_THROW(span.ToString("hh:mm"), engine::FormatError); // ':' must be escaped
    EXPECT_THROW(TimeSpan::FromDays(1e20), engine::OverflowError);
    // A single argument counts ticks, so this adds one to the largest possible count, which must
    // throw and not wrap around.
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), engine::OverflowError);
}

TEST(DateTime, BrokenLiteralTextInAPatternIsAFormatErrorForBothKinds) {
    const DateTime t(2024, 3, 5, 14, 7, 9);
    const TimeSpan span(1, 2, 3, 4, 0);
    // An open single quote, a backslash with nothing after it, and an open double quote.
    for (const char* pattern : {"hh'open", "mm\\", "\"x"}) {
        try {
            t.ToString(pattern);
            // Records the failure without leaving the loop, so the remaining patterns are still
            // tried.
            ADD_FAILURE() << pattern;
        } catch (const engine::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("date-time: " + std::string(pattern)), std::string::npos);
        }
        try {
            span.ToString(pattern);
            ADD_FAILURE() << pattern;
        } catch (const engine::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("time span: " + std::string(pattern)), std::string::npos);
        }
    }
    // The percent sign prints nothing itself. It lets a single letter stand as a custom part,
    // where a lone "h" would be looked up as a whole layout.
    EXPECT_EQ(t.ToString("HH%mm"), "1407");
    EXPECT_EQ(span.ToString("%h"), "2");
}
