#include "engine/base/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

/// Sign and digits of an integer text; the magnitude is checked against `limit`.
std::optional<std::pair<bool, std::uint64_t>> ParseMagnitude(std::string_view text, std::uint64_t limit) {
    text = NumberParse::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return std::pair{negative, magnitude};
}

template <typename T>
std::optional<T> ParseSigned(std::string_view text) {
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    const auto parsed = ParseMagnitude(text, max + 1);
    if (!parsed)
        return std::nullopt;
    const auto [negative, magnitude] = *parsed;
    if (!negative && magnitude > max)
        return std::nullopt;
    if (negative)
        return static_cast<T>(magnitude == max + 1 ? std::numeric_limits<T>::min()
                                                   : -static_cast<std::int64_t>(magnitude));
    return static_cast<T>(magnitude);
}

template <typename T>
std::optional<T> ParseUnsigned(std::string_view text) {
    const auto parsed = ParseMagnitude(text, std::numeric_limits<T>::max());
    if (!parsed)
        return std::nullopt;
    const auto [negative, magnitude] = *parsed;
    if (negative && magnitude != 0)
        return std::nullopt;
    return static_cast<T>(magnitude);
}

/// Checks the real syntax and returns the text without group separators and signs folded, or
/// nothing. Special symbols are answered through `special`.
std::optional<std::string> NormalizeReal(std::string_view text, std::optional<double>& special) {
    text = NumberParse::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoreCase(text, "Infinity")) {
        special = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return std::nullopt;
    }
    if (EqualsIgnoreCase(text, "NaN")) {
        special = std::numeric_limits<double>::quiet_NaN();
        return std::nullopt;
    }
    std::string out = negative ? "-" : "";
    std::size_t i = 0;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            out += c;
            ++digits;
        } else if (c == ',' && digits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        out += '.';
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            out += text[i];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        const std::size_t start = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            out += text[i];
        if (i == start)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return out;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    std::optional<double> special;
    const auto normal = NormalizeReal(text, special);
    if (special)
        return static_cast<T>(*special);
    if (!normal)
        return std::nullopt;
    T value{};
    const char* begin = normal->data();
    const char* end = begin + normal->size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, overflow fails: from_chars reports both the same way.
        if (normal->find("e-") != std::string::npos)
            return static_cast<T>(normal->front() == '-' ? -0.0 : 0.0);
        return std::nullopt;
    }
    if (result.ec != std::errc() || result.ptr != end || std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string_view NumberParse::Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int8_t> NumberParse::TryParseInt8(std::string_view text) {
    return ParseSigned<std::int8_t>(text);
}
std::optional<std::int16_t> NumberParse::TryParseInt16(std::string_view text) {
    return ParseSigned<std::int16_t>(text);
}
std::optional<std::int32_t> NumberParse::TryParseInt32(std::string_view text) {
    return ParseSigned<std::int32_t>(text);
}
std::optional<std::int64_t> NumberParse::TryParseInt64(std::string_view text) {
    return ParseSigned<std::int64_t>(text);
}
std::optional<std::uint8_t> NumberParse::TryParseUInt8(std::string_view text) {
    return ParseUnsigned<std::uint8_t>(text);
}
std::optional<std::uint16_t> NumberParse::TryParseUInt16(std::string_view text) {
    return ParseUnsigned<std::uint16_t>(text);
}
std::optional<std::uint32_t> NumberParse::TryParseUInt32(std::string_view text) {
    return ParseUnsigned<std::uint32_t>(text);
}
std::optional<std::uint64_t> NumberParse::TryParseUInt64(std::string_view text) {
    return ParseUnsigned<std::uint64_t>(text);
}
std::optional<double> NumberParse::TryParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}
std::optional<float> NumberParse::TryParseSingle(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<bool> NumberParse::TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True"))
        return true;
    if (EqualsIgnoreCase(text, "False"))
        return false;
    return std::nullopt;
}

} // namespace engine
