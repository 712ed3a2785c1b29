#pragma once

#include "engine/math/vector.h"
#include "engine/ui/base_mesh_effect.h"

namespace Zarn {

/// An outline and a drop shadow under a graphic's mesh: copies of it in the shadow colour moved
/// by the shadow's distance, and in the outline colour moved by the outline's width each way,
/// drawn beneath the graphic itself. Pages switch it on and off with an index binding.
class OutlineShadow : public engine::BaseMeshEffect {
public:
    bool useShadow = true;
    engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 shadowDistance{2.0f, -2.0f};
    bool useOutline = false;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 1.0f;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

} // namespace Zarn
