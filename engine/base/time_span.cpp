/*
 * Builds spans from whole or fractional units, adds and subtracts them with overflow checks, and
 * renders them as text. Everything rests on one signed 64-bit tick count: the fractional factories
 * go through TicksOf, which rounds and checks the range before a span exists. Formatting splits
 * the magnitude into day, hour, minute, second and fraction parts, then picks a standard layout or
 * walks a custom pattern run by run.
 */
#include "engine/base/time_span.h"

#include "engine/base/errors.h"
#include "engine/base/format_pattern.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using detail::PatternRun;
using detail::TickFraction;
using detail::ZeroPadded;

constexpr std::string_view kWhat = "time span";

// Being noreturn matters in the custom format loop: a rejected run does not fall through into the
// next case or on to the advance of i.
[[noreturn]] void BadFormat(std::string_view format) {
    detail::BadPattern(kWhat, format);
}

} // namespace

// The 64-bit constants widen each int before it is multiplied. Parts need not stay within their
// usual range: 0 hours and 90 minutes make one hour and a half.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond +
             milliseconds * kTicksPerMillisecond) {}

std::int64_t TimeSpan::TicksOf(double units, std::int64_t ticksPerUnit) {
    // std::round takes halfway cases away from zero, so 2.5 ticks become 3 and -2.5 become -3.
    const double ticks = std::round(units * static_cast<double>(ticksPerUnit));
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
        throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return static_cast<std::int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(TicksOf(days, kTicksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(TicksOf(hours, kTicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(TicksOf(minutes, kTicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(TicksOf(seconds, kTicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return TimeSpan(TicksOf(ms, kTicksPerMillisecond));
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    // The builtin reports overflow instead of running into undefined signed arithmetic.
    if (__builtin_add_overflow(a._ticks, b._ticks, &sum))
        throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a._ticks, b._ticks, &difference))
        throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    const bool negative = _ticks < 0;
    // The magnitude as unsigned, so that the smallest span has one too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    // A span of 93784.5 seconds splits into 1 day, 2 hours, 3 minutes, 4 seconds and a fraction of
    // 5000000 ticks.
    const auto days = static_cast<std::int64_t>(magnitude / kTicksPerDay);
    const auto hours = static_cast<std::int64_t>(magnitude / kTicksPerHour % 24);
    const auto minutes = static_cast<std::int64_t>(magnitude / kTicksPerMinute % 60);
    const auto seconds = static_cast<std::int64_t>(magnitude / kTicksPerSecond % 60);
    const auto fraction = static_cast<std::int64_t>(magnitude % kTicksPerSecond);
    const std::string sign = negative ? "-" : "";

    // Days and fraction appear only when they are not zero, so the span above gives
    // "1.02:03:04.5000000" and one second gives "00:00:01".
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string text = sign + (days ? std::to_string(days) + "." : "") + ZeroPadded(hours, 2) + ":" +
                           ZeroPadded(minutes, 2) + ":" + ZeroPadded(seconds, 2);
        return fraction ? text + "." + ZeroPadded(fraction, 7) : text;
    }
    if (format == "g") {
        std::string text = sign + (days ? std::to_string(days) + ":" : "") + std::to_string(hours) + ":" +
                           ZeroPadded(minutes, 2) + ":" + ZeroPadded(seconds, 2);
        const std::string f = TickFraction(fraction, 7, true);
        return f.empty() ? text : text + "." + f;
    }
    if (format == "G")
        return sign + std::to_string(days) + ":" + ZeroPadded(hours, 2) + ":" + ZeroPadded(minutes, 2) + ":" +
               ZeroPadded(seconds, 2) + "." + ZeroPadded(fraction, 7);

    // Custom formats carry no sign of their own, as the platform's do.
    std::string out;
    // The loop header has no increment: a copied literal must move i itself, and a pattern run
    // moves it by n below.
    for (std::size_t i = 0; i < format.size();) {
        if (detail::CopyPatternLiteral(format, i, out, kWhat))
            continue;
        const char c = format[i];
        const std::size_t n = PatternRun(format, i);
        switch (c) {
        case 'd':
            // Eight digits are enough for the longest span, which has 10675199 days.
            if (n > 8)
                BadFormat(format);
            out += ZeroPadded(days, n);
            break;
        case 'h':
        case 'm':
        case 's':
            if (n > 2)
                BadFormat(format);
            out += ZeroPadded(c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
            break;
        case 'f':
        case 'F':
            if (n > 7)
                BadFormat(format);
            out += TickFraction(fraction, n, c == 'F');
            break;
        // Separators land here as well unless they are quoted or escaped, so a bare "hh:mm" is
        // rejected.
        default:
            BadFormat(format);
        }
        i += n;
    }
    return out;
}

} // namespace engine
