#pragma once

#include "engine/base/date_time.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// The texts pages show for durations and dates: countdowns in their two largest units with
/// localised unit names ("2 days 5 hours", "4 min 10 s"), the same with coloured numbers, a pilot's
/// flight time, clock texts and a weekly time. Unit names are looked up once and kept until a
/// language is set (`Reset`). Main thread only: the two countdown formats share one buffer.
class TimeFormatter {
public:
    /// `t1`: short names, `t2`: long names, each after the language's space ("4 m 10 s", "4分10秒").
    enum class TimeUnitType : std::int32_t { t1 = 0, t2 = 1 };

    static inline const std::array<std::string_view, 4> TIME_UNIT{"d", "h", "m", "s"};
    static inline const std::array<std::string_view, 4> TIME_UNIT2{"DAY", "H", "MIN", "SEC"};
    /// The long names after a 1 ("1 day"), for a language that has them; one without them, such
    /// as Chinese, uses the long names above.
    static inline const std::array<std::string_view, 4> TIME_UNIT2_ONE{"DAY_1", "H_1", "MIN_1", "SEC_1"};
    static inline const std::array<std::string_view, 3> TIME_UNIT_H{"h", "m", "s"};
    static inline const std::array<std::string_view, 3> TIME_UNIT_H2{"H", "MIN", "SEC"};
    static constexpr std::string_view numColorFormat = "<color={0}>{1}</color>";

    static std::string FormatTime(double totalSeconds, TimeUnitType tType);
    static std::string FormatTimeByColor(double totalSeconds, TimeUnitType tType, const std::string& colorHex);
    static std::string GetColoredNum(const std::string& hexColor, int num);
    static void LocalizeUnit();
    /// Forgets the unit names; the next format looks them up again in the current language.
    static void Reset();
    static std::string FormatFlyTime(double totalSeconds, TimeUnitType tType);
    /// "hh:mm:ss" of the seconds rounded up; hours are not capped.
    static std::string ConvertToTime(float time);
    /// "mm:ss" of the seconds rounded up, whole hours dropped.
    static std::string ConvertToTimeIgnoreHours(float time);
    /// Minutes (uncapped) and seconds; minutes in two digits unless `ingoreFirstZero`.
    static std::string SecondToMinSecFormate(float timer, bool ingoreFirstZero);
    static int SecToMin(float seconds);
    /// Unix seconds of a date-time text whose clock time is UTC.
    static double DateTimeStrToSeconds(const std::string& dateTimeStr);
    /// "Monday:9:05": the localised weekday, the hour and two digits of minutes.
    static std::string ConvertDateToWeeklyTime(engine::DateTime date);
    /// To the nearest whole minute; fractions of a second stay.
    static engine::DateTime RoundSecondToMinute(engine::DateTime date);

private:
    static std::string Format(double totalSeconds, TimeUnitType tType, const std::string* colorHex);
    static std::string Text(std::string_view key);
    /// The long name of a unit after the number: its form after a 1 when the language has one.
    static std::string LongUnitText(std::string_view key, std::string_view oneKey, int number);
    static std::string LanguageSpace();

    static inline std::array<std::string, 4> TimeUnit_Text;
    static inline std::array<std::string, 4> TimeUnit2_Text;
    static inline std::array<std::string, 4> TimeUnit2One_Text;
    static inline bool _unitLocalized = false;
    static inline std::string _builder;
};

} // namespace Zarn
