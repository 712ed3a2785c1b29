#pragma once

#include "engine/base/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day to 100 ns, from 0001-01-01 to 9999-12-31, with no zone of
/// its own: the game applies a zone by adding its offset to Unix seconds before converting.
/// Arithmetic beyond the calendar's range throws `ArgumentError`.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    /// 1970-01-01 00:00:00.
    static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks); }
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromUnixMilliseconds(double milliseconds);
    /// The device's clock in UTC.
    static DateTime UtcNow();
    /// The device's clock in its own zone.
    static DateTime Now();
    /// The offset from UTC, in seconds, that the device's zone had at that Unix time (summer
    /// time and past changes of the zone's rules included).
    static int LocalOffsetSecondsAt(double unixSeconds);

    static bool IsLeapYear(int year);
    /// Throws `ArgumentError` for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    /// The same day at 00:00.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    /// Seconds since 1970-01-01 00:00:00, with the fraction.
    double ToUnixSeconds() const;
    double ToUnixMilliseconds() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Keeps the day of the month where it can, else takes the month's last day (Jan 31 + 1
    /// month is Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    friend DateTime operator+(DateTime t, TimeSpan span) { return t.Add(span); }
    friend DateTime operator-(DateTime t, TimeSpan span) { return t.Add(-span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

    /// "MM/dd/yyyy HH:mm:ss", the invariant culture's general form.
    std::string ToString() const;
    /// A standard format (d, D, f, F, g, G, M, o, R, s, t, T, u, U, Y) or a custom one of
    /// yyyy, MM, MMM, dd, ddd, HH, hh, mm, ss, fff, tt and literals ("yyyy-MM-dd HH:mm").
    /// Throws `FormatError` for a format it does not know.
    std::string ToString(std::string_view format) const;

    /// Reads "yyyy-MM-dd[ HH:mm[:ss[.fffffff]]]" (with "-", "/" or "." between the date's parts,
    /// " " or "T" before the time, an optional final "Z") and "MM/dd/yyyy[ HH:mm[:ss]]", with
    /// white space around. Nothing for any other text or an impossible date.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As `TryParse`, throwing `FormatError`.
    static DateTime Parse(std::string_view text);

private:
    std::int64_t _ticks = 0;
};

} // namespace engine
