/*
 * Expands composite format strings in a single left-to-right pass: literal text is copied, doubled
 * braces collapse to one, and each item picks an argument, turns it into text and pads it. The
 * text of an argument comes from a visit over the variant inside `Value`, which hands numbers to
 * `NumberFormat` and renders enumerations and vectors with the helpers here. Nothing is kept
 * between calls, and bad input leaves through `FormatError`, so a caller gets either the whole
 * text or none.
 */
#include "engine/base/formatter.h"

#include "engine/base/enum_types.h"
#include "engine/base/number_format.h"
#include "engine/base/utf16.h"

namespace engine {
namespace {

// Bounds both the argument index and the alignment width. The parsing loops check it after each
// digit, so the running number can't overflow however many digits the text holds.
constexpr std::size_t kMaxWidth = 1000000;

[[noreturn]] void Malformed(std::string_view format, std::size_t at) {
    throw FormatError("Input string was not in a correct format: \"" + std::string(format) + "\" at " +
                      std::to_string(at) + ".");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string FormatEnum(const EnumValue& e, std::string_view format) {
    if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f")
        return EnumTypes::NameOf(e);
    // Hex output is padded to the full size of the underlying type, so an Int16 value of 10 gives
    // "000A": two bytes, four digits.
    const int bytes = e.underlying == ValueType::Int8 || e.underlying == ValueType::UInt8     ? 1
                      : e.underlying == ValueType::Int16 || e.underlying == ValueType::UInt16 ? 2
                      : e.underlying == ValueType::Int32 || e.underlying == ValueType::UInt32 ? 4
                                                                                              : 8;
    // The value is held as a signed 64-bit integer, so one of a UInt64 type has to be cast back or
    // its upper half would print as negative.
    if (format == "D" || format == "d")
        return e.underlying == ValueType::UInt64 ? std::to_string(static_cast<std::uint64_t>(e.value))
                                                 : std::to_string(e.value);
    if (format == "X" || format == "x")
        return NumberFormat::Format(e.value, std::string(format) + std::to_string(bytes * 2), bytes);
    throw FormatError("Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
}

std::string FormatComponents(std::initializer_list<float> components, std::string_view format) {
    std::string text = "(";
    for (float c : components) {
        if (text.size() > 1)
            text += ", ";
        text += NumberFormat::Format(c, format);
    }
    return text + ")";
}

} // namespace

std::string Formatter::FormatValue(const Value& value, std::string_view format) {
    if (format.empty())
        return value.ToString();
    // The static type of the alternative picks the formatter. For integers its size goes along, so
    // that an Int8 of -1 in "X" gives "FF" and not sixteen digits.
    return std::visit(
        [&](const auto& v) -> std::string {
            using S = std::decay_t<decltype(v)>;
            // These types ignore the format. The test has to come before the integral ones,
            // because `bool` and `char16_t` are integral too and would print as numbers.
            if constexpr (std::is_same_v<S, bool> || std::is_same_v<S, char16_t> || std::is_same_v<S, std::string> ||
                          std::is_same_v<S, std::monostate>)
                return value.ToString();
            else if constexpr (std::is_integral_v<S> && std::is_signed_v<S>)
                return NumberFormat::Format(static_cast<std::int64_t>(v), format, static_cast<int>(sizeof(S)));
            else if constexpr (std::is_integral_v<S>)
                return NumberFormat::Format(static_cast<std::uint64_t>(v), format, static_cast<int>(sizeof(S)));
            else if constexpr (std::is_floating_point_v<S>)
                return NumberFormat::Format(v, format);
            else if constexpr (std::is_same_v<S, EnumValue>)
                return FormatEnum(v, format);
            else if constexpr (std::is_same_v<S, Vector2>)
                return FormatComponents({v.x, v.y}, format);
            else if constexpr (std::is_same_v<S, Vector3>)
                return FormatComponents({v.x, v.y, v.z}, format);
            else if constexpr (std::is_same_v<S, Quaternion>)
                return FormatComponents({v.x, v.y, v.z, v.w}, format);
            else if constexpr (std::is_same_v<S, ObjectRef>)
                return v.ops->toFormatted ? v.ops->toFormatted(v.pointer.get(), format) : value.ToString();
            else
                return value.ToString();
        },
        value.Data());
}

std::string Formatter::Format(std::string_view format, std::span<const Value> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        // A closing brace out here is only legal when doubled; those that end an item are consumed
        // further down.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(format, i);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item: {index[,alignment][:format]}
        const std::size_t itemStart = i;
        ++i;
        if (i >= n || !IsDigit(format[i]))
            Malformed(format, i);
        std::size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            if (index > kMaxWidth)
                Malformed(format, i);
            ++i;
        }
        while (i < n && format[i] == ' ')
            ++i;
        bool left = false;
        std::size_t width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            if (i < n && format[i] == '-') {
                // A minus sign means left-aligned: "{0,-5}" puts the padding behind the text,
                // "{0,5}" in front.
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i]))
                Malformed(format, i);
            while (i < n && IsDigit(format[i])) {
                width = width * 10 + static_cast<std::size_t>(format[i] - '0');
                if (width > kMaxWidth)
                    Malformed(format, i);
                ++i;
            }
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            // The item format runs to the first closing brace; there is no escape for braces
            // inside it, so an opening one is an error.
            while (i < n && format[i] != '}') {
                if (format[i] == '{')
                    Malformed(format, i);
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}')
            Malformed(format, itemStart);
        ++i;
        // Checked only after the item has parsed, so a malformed item is reported as such even
        // when its index is out of range too.
        if (index >= args.size())
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of "
                              "the argument list: {" +
                              std::to_string(index) + "} with " + std::to_string(args.size()) + " arguments.");
        std::string text = FormatValue(args[index], itemFormat);
        // Width is measured by `Utf16::Length`, since `size()` would count UTF-8 bytes and pad
        // non-ASCII text too little. Text longer than the width is never cut.
        const std::size_t length = Utf16::Length(text);
        if (length < width) {
            const std::string pad(width - length, ' ');
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

} // namespace engine
