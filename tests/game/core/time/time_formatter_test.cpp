/*
 * Checks the texts made from spans of seconds and from dates: countdowns, coloured numbers, flight
 * times, clock faces and weekly times. Unit names come from the loaded language texts, so each
 * test starts by loading the English table, setting the language and then resetting the formatter.
 * The Chinese test repeats those steps in the same order with a table of its own.
 */
#include "game/core/time/time_formatter.h"

#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <gtest/gtest.h>

using engine::DateTime;
using Type = Zarn::TimeFormatter::TimeUnitType;

namespace Zarn {
namespace {

// The unit names and weekdays come from the language texts; these are the English ones.
class TimeFormatterTest : public testing::Test {
protected:
    void SetUp() override {
        // Lower-case keys name the short units of t1 and upper-case keys the words of t2. The "_1"
        // keys are the forms used after a 1, as in "1 day 1 hour".
        I18N::LoadLanguage(R"({"d": "d", "h": "h", "m": "m", "s": "s", "DAY": "days", "H": "hours",
                              "MIN": "minutes", "SEC": "seconds", "DAY_1": "day", "H_1": "hour",
                              "MIN_1": "minute", "SEC_1": "second", "Monday": "Monday"})");
        LanguageManager::CurrentLanguage = engine::SystemLanguage::English;
        // Comes after the texts and the language are set, so that nothing kept from an earlier
        // language is used.
        TimeFormatter::Reset();
    }
    void TearDown() override { TimeFormatter::Reset(); }
};

TEST_F(TimeFormatterTest, CountdownsShowTheirTwoLargestUnits) {
    struct Case {
        double seconds;
        Type type;
        const char* text;
    };
    // The text shows the largest unit and the one right below it. A zero in second place is left
    // out, not replaced by a smaller unit: 3 h 0 m 50 s reads "3 h". Fractions are cut and
    // negative spans read as zero. The largest count is 2,147,483,647 s, which is 24,855 days and
    // 3 hours.
    const Case cases[] = {
        {0, Type::t1, "0 s"},
        {-5, Type::t1, "0 s"},
        {0, Type::t2, "0 seconds"},
        {45, Type::t1, "45 s"},
        {250, Type::t1, "4 m 10 s"},
        {3725, Type::t1, "1 h 2 m"},
        {3600 * 3 + 50, Type::t1, "3 h"},
        {86400 + 3600 * 5 + 59, Type::t1, "1 d 5 h"},
        {86400 + 40 * 60, Type::t1, "1 d"},
        {90061.9, Type::t1, "1 d 1 h"},
        {86400 * 2 + 3600 * 5, Type::t2, "2 days 5 hours"},
        {250, Type::t2, "4 minutes 10 seconds"},
        {86400, Type::t2, "1 day"},
        {86400 + 3600, Type::t2, "1 day 1 hour"},
        {61, Type::t2, "1 minute 1 second"},
        {86400 + 3600, Type::t1, "1 d 1 h"},
        // A span beyond the count's reach (a ban until 2100) holds at the largest count.
        {3e9, Type::t1, "24,855 d 3 h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeFormatter::FormatTime(c.seconds, c.type), c.text) << c.seconds;
}

TEST_F(TimeFormatterTest, ChineseSetsNoBlanksAndTakesItsOwnUnits) {
    // A table of its own, with no forms after a 1.
    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>{});
    // There are no "_1" keys here, so a count of 1 has to fall back on the plain DAY and H.
    I18N::LoadLanguage(R"({"d": "天", "h": "小时", "DAY": "天", "H": "小时"})");
    LanguageManager::CurrentLanguage = engine::SystemLanguage::ChineseSimplified;
    TimeFormatter::Reset();
    EXPECT_EQ(TimeFormatter::FormatTime(86400 * 2 + 3600 * 5, Type::t2), "2天5小时");
    EXPECT_EQ(TimeFormatter::FormatTime(86400 + 3600, Type::t1), "1天1小时");
    EXPECT_EQ(TimeFormatter::FormatTime(86400 + 3600, Type::t2), "1天1小时") << "no forms after a 1";
}

TEST_F(TimeFormatterTest, ColouredNumbers) {
    // The colour tag goes round each number only; the unit and the blanks stay outside it.
    EXPECT_EQ(TimeFormatter::FormatTimeByColor(250, Type::t1, "#ff0000"),
              "<color=#ff0000>4</color> m <color=#ff0000>10</color> s");
    EXPECT_EQ(TimeFormatter::FormatTimeByColor(0, Type::t1, "#00ff00"), "<color=#00ff00>0</color> s");
    EXPECT_EQ(TimeFormatter::GetColoredNum("", 7), "7");
}

TEST_F(TimeFormatterTest, FlightTimes) {
    // Hours are the largest unit here, so 360,000 s stay "100 h" where a countdown would show
    // days. Below that the two-unit rule holds: 3630 s is 1 h 0 m 30 s and reads "1 h".
    EXPECT_EQ(TimeFormatter::FormatFlyTime(100 * 3600, Type::t1), "100 h");
    EXPECT_EQ(TimeFormatter::FormatFlyTime(3630, Type::t1), "1 h");
    EXPECT_EQ(TimeFormatter::FormatFlyTime(3720, Type::t2), "1 hour 2 minutes");
    EXPECT_EQ(TimeFormatter::FormatFlyTime(7201, Type::t2), "2 hours");
    EXPECT_EQ(TimeFormatter::FormatFlyTime(125, Type::t1), "2 m 5 s");
    EXPECT_EQ(TimeFormatter::FormatFlyTime(0, Type::t2), "0 seconds");
}

TEST_F(TimeFormatterTest, ClockTexts) {
    // Part seconds round up, so 3599.2 becomes 3600 and carries over into a full hour. Hours take
    // more than two digits when they need them.
    EXPECT_EQ(TimeFormatter::ConvertToTime(3599.2f), "01:00:00");
    EXPECT_EQ(TimeFormatter::ConvertToTime(100 * 3600 + 61), "100:01:01");
    // 3725 s is 1:02:05. This method drops the hour, while SecondToMinSecFormate turns it into
    // minutes, 60 + 2 = 62.
    EXPECT_EQ(TimeFormatter::ConvertToTimeIgnoreHours(3725), "02:05");
    EXPECT_EQ(TimeFormatter::SecondToMinSecFormate(3725, true), "62:05");
    EXPECT_EQ(TimeFormatter::SecondToMinSecFormate(3725, false), "62:05");
    // The flag leaves off the leading zero of the minutes; seconds keep two digits either way.
    EXPECT_EQ(TimeFormatter::SecondToMinSecFormate(65, true), "1:05");
    EXPECT_EQ(TimeFormatter::SecondToMinSecFormate(65, false), "01:05");
    EXPECT_EQ(TimeFormatter::SecToMin(119.9f), 1);
}

TEST_F(TimeFormatterTest, DatesAndWeeklyTimes) {
    // The text is read as UTC, whatever the zone of the machine.
    EXPECT_EQ(TimeFormatter::DateTimeStrToSeconds("2023-11-13 00:00:00"), 1699833600.0);
    // The hour is not padded but the minutes are: "9:05".
    EXPECT_EQ(TimeFormatter::ConvertDateToWeeklyTime(DateTime(2023, 11, 13, 9, 5)), "Monday:9:05");
    EXPECT_EQ(TimeFormatter::RoundSecondToMinute(DateTime(2023, 11, 13, 10, 15, 30)), DateTime(2023, 11, 13, 10, 16));
    EXPECT_EQ(TimeFormatter::RoundSecondToMinute(DateTime(2023, 11, 13, 10, 15, 29)), DateTime(2023, 11, 13, 10, 15));
    // With zero seconds the time comes back untouched, its 400 ms included, whereas 29 seconds are
    // cut off.
    EXPECT_EQ(TimeFormatter::RoundSecondToMinute(DateTime(2023, 11, 13, 10, 15, 0, 400)),
              DateTime(2023, 11, 13, 10, 15, 0, 400));
}

} // namespace
} // namespace Zarn
