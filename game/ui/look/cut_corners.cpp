#include "game/ui/look/cut_corners.h"

#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zarn {

namespace {

using engine::Vector2;

// The six corners of the outline, anticlockwise from the top edge's left end.
// A square corner is a cut of length 0, so the shape keeps its six corners either way.
std::array<Vector2, 6> Outline(float xMin, float yMin, float xMax, float yMax, float topLeft, float bottomRight) {
    return {Vector2{xMin + topLeft, yMax},     Vector2{xMax, yMax}, Vector2{xMax, yMin + bottomRight},
            Vector2{xMax - bottomRight, yMin}, Vector2{xMin, yMin}, Vector2{xMin, yMax - topLeft}};
}

} // namespace

void CutCorners::ModifyMesh(engine::VertexHelper& vh) {
    engine::Graphic* graphic = GetGraphic();
    if (!IsActiveAndEnabled() || graphic == nullptr || vh.CurrentVertCount() != 4)
        return;
    const engine::Rect r = graphic->GetPixelAdjustedRect();
    const float half = std::min(r.width, r.height) * 0.5f;
    if (half <= 0.0f)
        return;
    const float cutOuter = std::clamp(cut, 0.0f, half);
    const float line = std::clamp(lineWidth, 0.0f, half);
    // Moving a 45-degree edge in by the line's width shortens the cut by (2 - sqrt 2) widths.
    const float cutInner = std::max(0.0f, cutOuter - line * (2.0f - std::sqrt(2.0f)));
    const auto outer =
        Outline(r.XMin(), r.YMin(), r.XMax(), r.YMax(), cutTopLeft ? cutOuter : 0.0f, cutBottomRight ? cutOuter : 0.0f);
    const auto inner = Outline(r.XMin() + line, r.YMin() + line, r.XMax() - line, r.YMax() - line,
                               cutTopLeft ? cutInner : 0.0f, cutBottomRight ? cutInner : 0.0f);

    const engine::UIVertex corner = vh.PopulateUIVertex(0);
    const engine::Color32 fill = corner.color;
    engine::Color faded = lineColor;
    faded.a *= graphic->GetColor().a;
    const engine::Color32 edge = engine::Color32::FromColor(faded);
    auto uv = [&](Vector2 p) { return Vector2{(p.x - r.XMin()) / r.width, (p.y - r.YMin()) / r.height}; };
    vh.Clear();
    // The fill: a fan over the inner outline.
    if (!hollow) {
        for (const Vector2& p : inner)
            vh.AddVert({p.x, p.y, 0}, fill, uv(p));
        for (int i = 1; i + 1 < 6; ++i)
            vh.AddTriangle(0, i + 1, i);
    }
    if (line <= 0.0f)
        return;
    // The line: a band of quads between the outer and the inner outline.
    for (int i = 0; i < 6; ++i) {
        const int base = vh.CurrentVertCount();
        const int j = (i + 1) % 6;
        for (const Vector2& p : {outer[i], outer[j], inner[j], inner[i]})
            vh.AddVert({p.x, p.y, 0}, edge, uv(p));
        vh.AddTriangle(base, base + 2, base + 1);
        vh.AddTriangle(base, base + 3, base + 2);
    }
}

} // namespace Zarn
