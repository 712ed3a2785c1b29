/*
 * Cleans what a player types: masks characters and forbidden words, limits the length and handles
 * line breaks. The short `Filter` form only drops the flag of the full one. Lengths count UTF-16
 * units, not bytes.
 */
#include "game/ui/pages/i18n/input_filter.h"

#include "engine/base/utf16.h"
#include "game/ui/pages/i18n/filter_word_manager.h"

#include <vector>

namespace Zarn {

std::string InputFilter::Filter(std::string_view text, bool& containFilterWorld, int maxLength) {
    containFilterWorld = false;
    if (text.empty())
        return "";
    std::u16string units = engine::Utf16::FromUtf8(text);
    for (char16_t& unit : units) {
        // A character outside the basic plane takes two units, so one emoji of that kind becomes
        // two asterisks. No pair from the input is then left for the cut below to split.
        if (unit >= 0xD800 && unit <= 0xDFFF)
            unit = u'*';
    }
    std::string filtered = FilterWordManager::Filter(engine::Utf16::ToUtf8(units), containFilterWorld);
    // Cut after masking, so a forbidden word across the limit is still matched whole. A limit of 0
    // or less means none.
    if (maxLength > 0 && static_cast<std::size_t>(maxLength) < engine::Utf16::Length(filtered))
        filtered = engine::Utf16::Truncate(filtered, static_cast<std::size_t>(maxLength));
    return filtered;
}

std::string InputFilter::Filter(std::string_view text, int maxLength) {
    bool containFilterWorld = false;
    return Filter(text, containFilterWorld, maxLength);
}

std::optional<std::string> InputFilter::RemoveNewline(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    std::string result;
    // Going byte by byte is fine in UTF-8, where the bytes of longer characters never equal a line
    // break.
    for (char c : *text) {
        if (c != '\n' && c != '\r')
            result += c;
    }
    return result;
}

std::string InputFilter::SplitNewline(std::string_view text, int maxLines) {
    if (maxLines <= 0)
        return "";
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The step past the end closes the last piece. Either break character splits, and pieces
        // are rejoined with a line feed: a, line feed, b, carriage return, c with two lines
        // allowed keeps a and b.
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    std::string joined;
    for (std::size_t i = 0; i < pieces.size() && i < static_cast<std::size_t>(maxLines); ++i) {
        if (i > 0)
            joined += '\n';
        joined += pieces[i];
    }
    return joined;
}

} // namespace Zarn
