#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the custom patterns of dates and time spans share: padded numbers, runs of one letter,
// fractions of a second and literal text.
namespace engine::detail {

/// `value` in decimal, with zeros in front up to `width` characters.
std::string ZeroPadded(std::int64_t value, std::size_t width);

/// How often the pattern letter at `i` stands in a row from there.
std::size_t PatternRun(std::string_view format, std::size_t i);

/// The first `digits` digits of a fraction of a second given in ticks; trailing zeros cut when
/// `trim`.
std::string TickFraction(std::int64_t ticksInSecond, std::size_t digits, bool trim);

/// Throws the error of a pattern that cannot be read, for a `what` ("date-time", "time span").
[[noreturn]] void BadPattern(std::string_view what, std::string_view format);

/// When `format[i]` starts literal text (a backslash before one character, or text in single or
/// double quotes), appends that text to `out`; a `%` is skipped. Moves `i` past it and answers
/// true; answers false for any other character.
bool CopyPatternLiteral(std::string_view format, std::size_t& i, std::string& out, std::string_view what);

} // namespace engine::detail
