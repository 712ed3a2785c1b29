/*
 * Lays text out as glyph quads of four vertices and, when the ellipsis is on and the line passes
 * the right edge, swaps trailing quads for three dots. The fill settles the overflow mode and
 * best-fit minimum first, because both shape the layout, then decides on the ellipsis and copies
 * the quads. Layout works in generator pixels, while the mesh and the rectangle are in units.
 * Counting the quads to drop also stores the dot's size and corners in members, so it must run
 * before the dots are drawn.
 */
#include "game/ui/widgets/text/custom_text.h"

#include "engine/base/utf16.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

bool CustomText::EllipsisActive() const {
    return UseEllipsis && _isOverEdge && replacedWithEllipsisCharacterCount > 0;
}

float CustomText::PreferredWidth() const {
    const float own = Text::PreferredWidth();
    return LimitPreferredWidth ? std::min(MaxPreferredWidth, own) : own;
}

float CustomText::RightEdge() const {
    return GetRectTransform().GetRect().XMax();
}

// The vertex is in pixels and the edge in units, hence the scaling: an edge of 100 units at 2
// pixels per unit is 200, so x = 202 still passes and 203 is over.
bool CustomText::IsOverEdge(const engine::UIVertex& lastVert) const {
    return lastVert.position.x - 2.0f > RightEdge() * PixelsPerUnit();
}

bool CustomText::IsOverEdge(int textLength, int vertCount) {
    return textLength * 4 >= vertCount && textLength > 0;
}

// A first vertex at x = 10.3 gives a shift of -0.3, which the caller adds to every vertex so that
// glyph spacing stays the same. Shifts shorter than 0.00001 count as none.
engine::Vector3 CustomText::RoundingOffset(const std::vector<engine::UIVertex>& verts, float unitsPerPixel) {
    if (verts.empty())
        return {};
    const engine::Vector3 first = verts[0].position * unitsPerPixel;
    const engine::Vector3 offset{std::round(first.x) - first.x, std::round(first.y) - first.y, 0.0f};
    return offset.x * offset.x + offset.y * offset.y >= 1e-10f ? offset : engine::Vector3{};
}

// Tries tempSize and, if some characters stay hidden, recurses halfway down to originMinSize,
// which is returned untested once the two are a step apart. With 10 and 40, failures lead from 40
// to 25 to 17. The settings are taken by value, so the trial sizes don't reach the caller's copy.
int CustomText::CalcBestFitMin(engine::TextGenerationSettings originSettings, int tempSize, int& originMinSize,
                               int& originMaxSize) {
    if (originMinSize + 1 >= tempSize)
        return originMinSize;
    engine::TextGenerator& generator = CachedTextGenerator();
    const int length = static_cast<int>(engine::Utf16::Length(GetText()));
    const auto fits = [&](int size, bool& laidOut) {
        originSettings.resizeTextMinSize = size;
        laidOut = generator.Populate(GetText(), originSettings);
        return laidOut && generator.CharacterCountVisible() == length;
    };
    bool laidOut = false;
    const bool fit = fits(tempSize, laidOut);
    if (!laidOut)
        return originMinSize;
    if (!fit)
        return CalcBestFitMin(originSettings, (originMinSize + tempSize) / 2, originMinSize, originMaxSize);
    if (originMaxSize - tempSize < 2)
        return tempSize;
    int last = tempSize;
    // After a fit, sizes are tried one by one, at most halfway up to the maximum: from 25 with a
    // maximum of 40, that is 26 to 32.
    for (int i = 1; 2 * i <= originMaxSize - tempSize; ++i) {
        if (!fits(tempSize + i, laidOut))
            return tempSize + i - 1;
        last = tempSize + i;
    }
    return last;
}

int CustomText::CalcNeedReplaceWithEllipsisCharacterCount(const engine::TextGenerationSettings& settings,
                                                          const std::vector<engine::UIVertex>& sourceVerts) {
    if (sourceVerts.size() <= 3)
        return 0;
    if (ellipsisGenerator)
        ellipsisGenerator->Invalidate();
    else
        ellipsisGenerator = std::make_unique<engine::TextGenerator>();
    if (!ellipsisGenerator->Populate(Ellipsis, settings) || ellipsisGenerator->VertexCount() < 4)
        return 0;
    const std::vector<engine::UIVertex>& dots = ellipsisGenerator->Verts();
    std::copy_n(dots.begin(), 4, tmpEllipsisDotVerts.begin());
    dotSpace = {std::abs(dots[2].position.x - dots[0].position.x), std::abs(dots[2].position.y - dots[0].position.y),
                0.0f};
    ellipsisSpace = dotSpace * 3.0f;
    // Two or more quads give the real width, from the left of the first dot to the bottom-right
    // corner of the last; otherwise three dot widths stand in for it.
    if (dots.size() > 7) {
        const engine::UIVertex& last = dots[dots.size() - 2];
        ellipsisSpace = {std::abs(last.position.x - dots[0].position.x), std::abs(last.position.y - dots[0].position.y),
                         0.0f};
    }
    const float limit = RightEdge() * PixelsPerUnit() - ellipsisSpace.x;
    const int count = static_cast<int>(sourceVerts.size());
    int e = 0;
    while (4 * e < count) {
        // Index of the top-right corner of the last quad left after dropping e: with 40 vertices
        // and e = 2 it is 29, in the quad 28 to 31. If no quad leaves room, e ends as the number
        // of all quads.
        const int topRight = count - 4 * e - 3;
        if (topRight >= 0 && sourceVerts[static_cast<std::size_t>(topRight)].position.x <= limit)
            break;
        ++e;
    }
    return e;
}

void CustomText::PopulateEllipsis(const engine::UIVertex& startVert, engine::VertexHelper& toFill) const {
    const float unitsPerPixel = 1.0f / PixelsPerUnit();
    // Width not covered by the dots is shared by the two gaps between them: 16 for the ellipsis
    // and 4 per dot give a gap of 2 and left edges at 0, 6 and 12.
    const float gap = std::max(0.0f, (ellipsisSpace.x - 3.0f * dotSpace.x) * 0.5f);
    const float w = dotSpace.x;
    const float h = dotSpace.y;
    for (int k = 0; k < 3; ++k) {
        const float left = static_cast<float>(k) * (gap + w);
        // Corners run top-left, top-right, bottom-right, bottom-left, measured from startVert on
        // the baseline side, the same order as the stored dot corners whose uv and colour they
        // take.
        const engine::Vector3 moves[4] = {{left, h, 0}, {w + left, h, 0}, {w + left, 0, 0}, {left, 0, 0}};
        engine::UIVertex quad[4];
        for (int c = 0; c < 4; ++c) {
            quad[c] = startVert;
            quad[c].position = (startVert.position + moves[c]) * unitsPerPixel;
            quad[c].uv0 = tmpEllipsisDotVerts[static_cast<std::size_t>(c)].uv0;
            quad[c].color = tmpEllipsisDotVerts[static_cast<std::size_t>(c)].color;
        }
        toFill.AddUIVertexQuad(quad);
    }
}

void CustomText::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::TextGenerationSettings settings = GetGenerationSettings(GetPixelAdjustedRect().Size());
    // A text with no font of its own draws in the engine's default one; only a font that
    // cannot be had at all leaves the mesh empty.
    if (!settings.font) {
        vh.Clear();
        return;
    }
    // Each exit below this point has to clear the flag again.
    _disableFontTextureRebuiltCallback = true;
    // Without wrapping the line can run past the edge and be measured there. It also turns off the
    // best-fit search below, which needs Wrap.
    if (UseEllipsis)
        settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    if (settings.horizontalOverflow == engine::HorizontalWrapMode::Wrap &&
        settings.verticalOverflow == engine::VerticalWrapMode::Truncate && settings.resizeTextForBestFit) {
        int minSize = settings.resizeTextMinSize;
        int maxSize = settings.resizeTextMaxSize;
        settings.resizeTextMinSize = CalcBestFitMin(settings, maxSize, minSize, maxSize);
    }
    engine::TextGenerator& generator = CachedTextGenerator();
    // The search above lays out trial sizes in this same generator, so the final settings must be
    // populated after it.
    generator.Populate(GetText(), settings);
    SetAtlasVersion(settings.font->Atlas().Version());
    const std::vector<engine::UIVertex> verts = generator.Verts();
    vh.Clear();
    const int n = static_cast<int>(verts.size());
    if (n == 0) {
        _isOverEdge = false;
        replacedWithEllipsisCharacterCount = 0;
        _disableFontTextureRebuiltCallback = false;
        return;
    }
    replacedWithEllipsisCharacterCount = 0;
    _isOverEdge = false;
    if (UseEllipsis) {
        // Vertex n - 2 is the bottom-right corner of the last quad.
        _isOverEdge = IsOverEdge(verts[static_cast<std::size_t>(n - 2)]);
        if (_isOverEdge)
            replacedWithEllipsisCharacterCount = CalcNeedReplaceWithEllipsisCharacterCount(settings, verts);
    }
    const float unitsPerPixel = 1.0f / settings.scaleFactor;
    const engine::Vector3 rounding = RoundingOffset(verts, unitsPerPixel);
    int cut = n - 2;
    for (int i = 0; i < n; ++i) {
        engine::UIVertex v = verts[static_cast<std::size_t>(i)];
        v.position = v.position * unitsPerPixel + rounding;
        m_TempVerts[static_cast<std::size_t>(i % 4)] = v;
        if (i % 4 != 3)
            continue;
        // With 40 vertices and 2 quads to drop, the loop stops at i = 35 and cut is 30, the
        // bottom-right corner of the last quad kept. The test i > 3 keeps the first glyph even
        // when the count covers them all.
        if (i > 3 && EllipsisActive() && i >= n - 4 * replacedWithEllipsisCharacterCount) {
            cut = i - 5;
            break;
        }
        vh.AddUIVertexQuad(m_TempVerts);
    }
    if (cut > 0 && EllipsisActive())
        PopulateEllipsis(verts[static_cast<std::size_t>(cut)], vh);
    _disableFontTextureRebuiltCallback = false;
}

} // namespace Zarn
