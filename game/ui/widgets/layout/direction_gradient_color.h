#pragma once

#include "engine/math/vector.h"
#include "engine/text/text_layout.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/rect_transform.h"

#include <memory>
#include <vector>

namespace Zarn {

/// One two-colour gradient along x or y: `Start` at the low end (left, or bottom), `End` at the
/// high end.
struct DirectionGradientColorData {
    engine::RectTransform::Axis Direction = engine::RectTransform::Axis::Vertical;
    engine::Color Start = engine::Color::White();
    engine::Color End = engine::Color::White();
};

/// Tints its graphic with a gradient along one axis, across the whole graphic or, for a text,
/// across each glyph on its own. The offset shifts where the gradient lies, so part of the
/// graphic can take the flat end colour.
/// A model picks the gradient through `IndexDirectionGradientColorBinding`.
class DirectionGradientColor : public engine::BaseMeshEffect {
public:
    /// Vertices of one glyph in a triangle list.
    static constexpr int ONE_TEXT_VERTEX = 6;

    void ModifyMesh(engine::VertexHelper& vh) override;
    /// Tints a triangle list in place.
    void ModifyVertices(std::vector<engine::UIVertex>& vList) const;
    /// Rebuilds the graphic's mesh with the current gradient.
    void SetDirty();

    std::shared_ptr<DirectionGradientColorData> ColorData = std::make_shared<DirectionGradientColorData>();
    float m_gradientOffset = 0.0f;
    bool m_splitTextGradient = false;
};

} // namespace Zarn
