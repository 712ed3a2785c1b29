#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Strict, locale-free readers of numbers and booleans as the invariant culture writes them.
/// Integers allow white space around them and one leading sign; reals also allow a decimal
/// point, an exponent, "," as a group separator in the integer part, and "Infinity", "-Infinity"
/// and "NaN". A text outside the syntax or the type's range gives nothing. The C locale plays
/// no part, so a German desktop reads "1.5" as one and a half.
class NumberParse {
public:
    static std::optional<std::int8_t> TryParseInt8(std::string_view text);
    static std::optional<std::int16_t> TryParseInt16(std::string_view text);
    static std::optional<std::int32_t> TryParseInt32(std::string_view text);
    static std::optional<std::int64_t> TryParseInt64(std::string_view text);
    static std::optional<std::uint8_t> TryParseUInt8(std::string_view text);
    static std::optional<std::uint16_t> TryParseUInt16(std::string_view text);
    static std::optional<std::uint32_t> TryParseUInt32(std::string_view text);
    static std::optional<std::uint64_t> TryParseUInt64(std::string_view text);
    /// A finite text beyond the double range gives nothing, not an infinity.
    static std::optional<double> TryParseDouble(std::string_view text);
    static std::optional<float> TryParseSingle(std::string_view text);
    /// "True" or "False" in any letter case, with white space around.
    static std::optional<bool> TryParseBool(std::string_view text);

    /// The invariant culture's white space for numbers: tab, line feed, vertical tab, form feed,
    /// carriage return and blank.
    static bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);
};

} // namespace engine
