#pragma once

#include <regex>
#include <string>
#include <string_view>

namespace Zarn {

/// The markup helpers the rich-text widgets share. Texts are matched as UTF-32 (one element
/// per character), so indices and counts are characters, as the glyphs of a layout are.
class TextMarkup {
public:
    static std::wstring ToWide(std::string_view utf8);
    static std::string ToUtf8(std::wstring_view wide);
    /// An opening tag without '/', the shortest text after it (group 1) and the next closing tag.
    static const std::wregex& LabelRegex();
    /// Every tag pair replaced by its inner text.
    static std::wstring StripTagPairs(const std::wstring& text);
    /// The characters that draw a glyph: all but spaces and line feeds.
    static int GlyphCount(std::wstring_view text);
};

} // namespace Zarn
