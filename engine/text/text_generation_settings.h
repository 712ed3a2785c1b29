#pragma once

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/text/font.h"

#include <cstdint>
#include <memory>

namespace engine {

/// Where a text block sits in its rectangle: three rows of three.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Whether lines wider than the rectangle wrap or run past its edge.
enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
/// Whether lines below the rectangle's bottom are dropped or drawn anyway.
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

/// Everything a layout depends on. Sizes are in the text's units (the canvas' reference units);
/// the layout works in pixels, `scaleFactor` of them to a unit, so glyphs are rendered at the
/// size they are shown.
struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    Color32 color{255, 255, 255, 255};
    /// Distance between baselines, as a multiple of the font's own.
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    /// Align lines by their ink rather than by the pen: no side bearing left of a left-aligned line.
    bool alignByGeometry = false;
    /// Picks the largest size from `resizeTextMinSize` to `resizeTextMaxSize` at which the text fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    /// Report the bounds of what was laid out as the extents instead of the rectangle.
    bool updateBounds = false;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// The rectangle's size, in units.
    Vector2 generationExtents;
    /// Where the rectangle's origin lies within it, 0..1 from the bottom left: vertex positions
    /// are relative to that point.
    Vector2 pivot{0.5f, 0.5f};
    /// Lay out and report characters on lines below the rectangle too (for a text field that
    /// scrolls); nothing is truncated.
    bool generateOutOfBounds = false;

    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

} // namespace engine
