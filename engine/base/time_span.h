#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns, positive or negative. Whole parts (`Days`, `Hours`...)
/// are cut toward zero; `Total...` give the whole length as a double.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    /// These round to the nearest tick and throw `OverflowError` beyond the tick range or for NaN.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    TimeSpan Duration() const { return TimeSpan(_ticks < 0 ? -_ticks : _ticks); }

    TimeSpan operator-() const { return TimeSpan(-_ticks); }
    /// Sums and differences throw `OverflowError` beyond the tick range.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// "c", "g", "G", or a custom format of d, h, m, s, f and F runs with quoted or escaped
    /// literals ("hh\\:mm\\:ss"); anything else throws `FormatError`.
    std::string ToString(std::string_view format) const;

    /// Ticks from a count of units, rounded, with the range checked.
    static std::int64_t TicksOf(double units, std::int64_t ticksPerUnit);

private:
    std::int64_t _ticks = 0;
};

} // namespace engine
