#pragma once

#include "engine/math/rect.h"
#include "engine/text/text_generation_settings.h"

#include <string_view>
#include <vector>

namespace engine {

/// One corner of a glyph quad: pixels relative to the rectangle's pivot, y up.
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
};

/// A character's place: the pen before it, at its line's top, and how far it moves the pen;
/// pixels. Tag characters and the second half of a surrogate pair are 0 wide.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

/// One line: the UTF-16 index of its first character, its height (ascent plus descent of its
/// tallest characters), the y of its top, and the room left below it before the next line.
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
    float leading = 0.0f;
};

/// What one layout produced.
struct LaidOutText {
    /// Four per drawn glyph: top left, top right, bottom right, bottom left. Spaces, line
    /// ends and tags have none; a quad tag has one blank quad.
    std::vector<UIVertex> vertices;
    /// One per UTF-16 unit of the source, and one more for the end of the text.
    std::vector<UICharInfo> characters;
    /// The lines within the rectangle (all of them when nothing is truncated).
    std::vector<UILineInfo> lines;
    /// UTF-16 units on the lines kept: the text's length when nothing was truncated.
    int characterCountVisible = 0;
    /// The rectangle, or with updateBounds the box of the lines kept.
    Rect extents;
    /// The widest line and the height of all lines, laid out in full.
    float width = 0.0f;
    float height = 0.0f;
    /// Some character was dropped or wrapped past the rectangle: the text does not fit.
    bool truncated = false;
    /// The lines are wider than the rectangle (only possible without wrapping).
    bool overflowsWidth = false;
};

/// Lays a text out at one size: reads its tags, looks up glyphs (rendering them into the
/// font's atlas), breaks lines, stacks and aligns them in the rectangle, and emits quads and
/// character and line records. TextGenerator adds caching, best fit and measuring over it.
class TextLayout {
public:
    /// Returns false, with nothing laid out, when the settings have no font.
    static bool Run(std::u16string_view text, const TextGenerationSettings& settings, int fontSize, LaidOutText& out);
};

} // namespace engine
