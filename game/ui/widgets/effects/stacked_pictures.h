#pragma once

#include "engine/math/vector.h"
#include "engine/text/text_layout.h"
#include "engine/ui/base_mesh_effect.h"

#include <cstdint>
#include <vector>

namespace Zarn {

/// Draws its graphic as a stack: `hierarchy` extra copies behind it, each one `offset` further
/// away and `ahpla` (on the 0 ... 255 scale) fainter than the one in front. The copy furthest
/// away is drawn first, the picture itself last, on top.
class StackedPictures : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& vh) override;
    /// Stacks a triangle list in place.
    void ModifyVertices(std::vector<engine::UIVertex>& list);
    /// The alpha of a copy `steps` deep: lowered by (steps × `ahpla`) mod 255, and never below 0,
    /// so a translucent picture's faint copies vanish instead of wrapping round to opaque.
    std::uint8_t StackedAlpha(std::uint8_t alpha, int steps) const;

    int hierarchy = 3;
    engine::Vector2 offset{15, 15};
    int ahpla = 0;

private:
    engine::UIVertex vt;
    engine::Color32 c;
    engine::Vector3 v;
    std::vector<engine::UIVertex> origin;
};

} // namespace Zarn
