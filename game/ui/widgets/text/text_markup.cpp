/*
 * Converts markup text between UTF-8 and one wchar_t per character, going through UTF-16 both
 * ways, and strips tag pairs or counts characters in the wide form.
 */
#include "game/ui/widgets/text/text_markup.h"

#include "engine/base/utf16.h"

#include <algorithm>

namespace Zarn {

std::wstring TextMarkup::ToWide(std::string_view utf8) {
    const std::u16string units = engine::Utf16::FromUtf8(utf8);
    std::wstring out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A surrogate pair becomes one element: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. A surrogate without its partner passes through unchanged.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

std::string TextMarkup::ToUtf8(std::wstring_view wide) {
    std::u16string units;
    units.reserve(wide.size());
    for (wchar_t w : wide) {
        const auto c = static_cast<char32_t>(w);
        // Splits what ToWide joined: elements from 0x10000 up need two UTF-16 units.
        if (c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return engine::Utf16::ToUtf8(units);
}

const std::wregex& TextMarkup::LabelRegex() {
    // Compiled once, on first use. The closing tag's name is not compared with the opening one.
    static const std::wregex pattern(L"<[^/]+?>([\\s\\S]*?)<\\s?/[\\s\\S]+?>");
    return pattern;
}

std::wstring TextMarkup::StripTagPairs(const std::wstring& text) {
    return std::regex_replace(text, LabelRegex(), L"$1");
}

int TextMarkup::GlyphCount(std::wstring_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](wchar_t c) { return c != L' ' && c != L'\n'; }));
}

} // namespace Zarn
