/*
 * Small building blocks for code that walks a format pattern from left to right: measuring runs of
 * a letter, padding numbers, writing second fractions and copying literals. The caller owns the
 * position and moves it past the runs it measures, while the literal helper advances it itself.
 */
#include "engine/base/format_pattern.h"

#include "engine/base/errors.h"

namespace engine::detail {

std::string ZeroPadded(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

std::size_t PatternRun(std::string_view format, std::size_t i) {
    std::size_t j = i;
    while (j < format.size() && format[j] == format[i])
        ++j;
    return j - i;
}

std::string TickFraction(std::int64_t ticksInSecond, std::size_t digits, bool trim) {
    // Seven digits because a second has 10,000,000 ticks. Cutting truncates rather than rounds:
    // 500000 ticks become "0500000", three digits give "050", and trimming leaves "05".
    std::string text = ZeroPadded(ticksInSecond, 7).substr(0, digits);
    if (trim)
        while (!text.empty() && text.back() == '0')
            text.pop_back();
    return text;
}

void BadPattern(std::string_view what, std::string_view format) {
    throw FormatError("Input string was not in a correct format for a " + std::string(what) + ": " +
                      std::string(format));
}

// Needs i inside the format. True means the literal was consumed and i moved on; false leaves both
// i and the output untouched for the caller to handle.
bool CopyPatternLiteral(std::string_view format, std::size_t& i, std::string& out, std::string_view what) {
    const char c = format[i];
    switch (c) {
    case '\\':
        if (i + 1 >= format.size())
            BadPattern(what, format);
        out += format[i + 1];
        i += 2;
        return true;
    case '\'':
    case '"': {
        // Only the same quote character closes the literal, so the other kind may appear inside
        // it.
        const std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos)
            BadPattern(what, format);
        out += format.substr(i + 1, end - i - 1);
        i = end + 1;
        return true;
    }
    case '%':
        ++i;
        return true;
    default:
        return false;
    }
}

} // namespace engine::detail
