/*
 * Tints a graphic's vertices by their position along one axis. ModifyMesh copies the triangles
 * out, has ModifyVertices recolour them and writes them back in place of the old mesh.
 */
#include "game/ui/widgets/layout/direction_gradient_color.h"

#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>

namespace Zarn {

void DirectionGradientColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive())
        return;
    // Main thread only, so one list serves every rebuild.
    static std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ModifyVertices(stream);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void DirectionGradientColor::ModifyVertices(std::vector<engine::UIVertex>& vList) const {
    // Without colour data the vertices pass through unchanged.
    if (!IsActive() || vList.empty() || !ColorData)
        return;
    const DirectionGradientColorData& data = *ColorData;
    const bool alongX = data.Direction == engine::RectTransform::Axis::Horizontal;
    auto coordinate = [alongX](const engine::UIVertex& v) { return alongX ? v.position.x : v.position.y; };
    float lo = 0.0f, range = 0.0f;
    for (std::size_t i = 0; i < vList.size(); ++i) {
        // The bounds are measured once for the whole mesh, or afresh at each group of
        // ONE_TEXT_VERTEX vertices, so every group runs through the full gradient.
        if (i == 0 || (m_splitTextGradient && i % ONE_TEXT_VERTEX == 0)) {
            const std::size_t end = m_splitTextGradient ? std::min(i + ONE_TEXT_VERTEX, vList.size()) : vList.size();
            lo = coordinate(vList[i]);
            float hi = lo;
            for (std::size_t j = i; j < end; ++j) {
                lo = std::min(lo, coordinate(vList[j]));
                hi = std::max(hi, coordinate(vList[j]));
            }
            range = hi - lo;
        }
        // A group with no extent along the axis takes position 0 instead of dividing by zero.
        const float t = range > 0 ? (coordinate(vList[i]) - lo) / range : 0.0f;
        // The offset slides the gradient: a vertex halfway along with offset 0.25 is mixed at
        // 0.75.
        const engine::Color tint = engine::Color::Lerp(data.Start, data.End, t + m_gradientOffset);
        const engine::Color own = vList[i].color.ToColor();
        // Multiplying keeps the vertex's own colour and alpha in play: 0.5 under a tint of 0.5
        // gives 0.25.
        vList[i].color = engine::Color32::FromColor({own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a});
    }
}

void DirectionGradientColor::SetDirty() {
    if (engine::Graphic* graphic = GetGraphic()) {
        graphic->SetLayoutDirty();
        graphic->SetVerticesDirty();
        graphic->SetMaterialDirty();
    }
}

} // namespace Zarn
