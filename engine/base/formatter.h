#pragma once

#include "engine/base/value.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Composite formatting in the invariant culture: "{0}" is the first argument, "{1,-8}" the
/// second left-aligned in eight columns, "{0:X2}" the first in a number format (see
/// `NumberFormat`), "{0:yyyy-MM-dd}" a date-time in a date format; "{{" and "}}" are literal
/// braces. A malformed text, an index beyond the arguments or a bad format throws `FormatError`.
/// None formats as the empty text.
class Formatter {
public:
    static std::string Format(std::string_view format, std::span<const Value> args);
    /// One value in the format that follows the colon of a format item ("" for the text form).
    static std::string FormatValue(const Value& value, std::string_view format);
};

/// `Format("{0} and {1:X2}", 3, 255)` gives "3 and FF".
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<Value, sizeof...(Args)> values{Value(args)...};
    return Formatter::Format(format, std::span<const Value>(values.data(), values.size()));
}

} // namespace engine
