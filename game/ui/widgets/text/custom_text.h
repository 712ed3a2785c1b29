#pragma once

#include "engine/ui/text.h"

#include <array>
#include <memory>
#include <string>

namespace Zarn {

/// The text control the game's pages use instead of the plain engine text. It adds a one-line
/// ellipsis (trailing glyphs that leave no room for "..." are dropped and three dots drawn in
/// their place), a best-fit minimum worked out so that best fit only picks sizes at which the
/// whole text shows, and an optional cap on the preferred width it reports to layouts.
/// `LinkImageText` and `ImageText` build on its ellipsis and best-fit steps.
class CustomText : public engine::Text {
public:
    static inline const std::string Ellipsis = "...";

    bool UseEllipsis = false;
    bool LimitPreferredWidth = false;
    float MaxPreferredWidth = 0.0f;

    /// The last fill cut the line and drew the dots.
    virtual bool EllipsisActive() const;

    float PreferredWidth() const override;

    /// The bottom-right corner of the last glyph lies more than 2 pixels past the right edge.
    bool IsOverEdge(const engine::UIVertex& lastVert) const;
    /// Every character of the text was laid out as a glyph (and there is one).
    static bool IsOverEdge(int textLength, int vertCount);
    /// The smallest best-fit size at which the whole text is visible, searched between
    /// `originMinSize` and `tempSize`.
    int CalcBestFitMin(engine::TextGenerationSettings originSettings, int tempSize, int& originMinSize,
                       int& originMaxSize);
    /// How many trailing glyph quads of `sourceVerts` must give way to the ellipsis.
    int CalcNeedReplaceWithEllipsisCharacterCount(const engine::TextGenerationSettings& settings,
                                                  const std::vector<engine::UIVertex>& sourceVerts);
    /// Adds the three dots after `startVert` (the bottom-right corner of the last glyph kept).
    void PopulateEllipsis(const engine::UIVertex& startVert, engine::VertexHelper& toFill) const;

    int ReplacedWithEllipsisCharacterCount() const { return replacedWithEllipsisCharacterCount; }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    /// The pixel-snapping shift of the first vertex, in units; zero when it is negligible.
    static engine::Vector3 RoundingOffset(const std::vector<engine::UIVertex>& verts, float unitsPerPixel);
    /// The right edge of the rectangle in units, relative to the pivot.
    float RightEdge() const;

    std::array<engine::UIVertex, 4> m_TempVerts{};
    std::unique_ptr<engine::TextGenerator> ellipsisGenerator;
    engine::Vector3 dotSpace;
    engine::Vector3 ellipsisSpace;
    int replacedWithEllipsisCharacterCount = 0;
    std::array<engine::UIVertex, 4> tmpEllipsisDotVerts{};
    bool _isOverEdge = false;
};

} // namespace Zarn
