#pragma once

#include "engine/math/color32.h"
#include "engine/text/font.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One character of a text as the layout sees it: its code point, where it lies in the source
/// text (UTF-16 units, tags counted), and the size, style and colour its tags gave it. A
/// quad tag becomes one blank character of its own.
struct StyledCharacter {
    char32_t code = 0;
    /// UTF-16 index of its first unit in the source text.
    int index = 0;
    /// Units it spans there: 2 for a surrogate pair, the whole tag for a quad.
    int units = 1;
    /// Font size before the scale factor.
    float size = 0.0f;
    FontStyle style = FontStyle::Normal;
    Color32 color;
    bool quad = false;
    /// A quad's width over its height; its height is `size`.
    float quadAspect = 1.0f;
};

/// Reads the rich-text tags of a text into styled characters: <b>, <i>, <size=N>,
/// <color=#RRGGBB[AA]> or a colour name (see HtmlColor), their closing tags, and the
/// self-closing <quad size=N width=W height=H /> that reserves a blank of W/H times its height
/// for a picture drawn over it. Tags nest: a closing tag counts only when it closes the tag
/// opened last, and a tag left open lasts to the end of the text. Anything that is not such a
/// tag (an unknown name, a bad value, a stray closing tag) is shown as the text it is.
class RichText {
public:
    struct Base {
        float size = 14.0f;
        FontStyle style = FontStyle::Normal;
        Color32 color{255, 255, 255, 255};
    };

    /// With `richText` off every character is shown as it is, in the base style.
    static std::vector<StyledCharacter> Parse(std::u16string_view text, bool richText, const Base& base);
    /// A text that others wrote (a name, a message), made to show as written inside rich text:
    /// each opening bracket becomes the look-alike '‹', so that no part of it reads as a tag and
    /// it can neither restyle nor hide what stands around it.
    static std::string Plain(std::string_view text);
};

} // namespace engine
