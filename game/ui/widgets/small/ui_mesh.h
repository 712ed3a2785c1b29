#pragma once

#include "engine/render/mesh.h"
#include "engine/ui/maskable_graphic.h"

#include <memory>

namespace Zarn {

/// Draws a mesh asset inside the UI, in the graphic's colour: a shape no sprite can give, such
/// as a radar sweep or a curved gauge.
class UIMesh : public engine::MaskableGraphic {
public:
    std::shared_ptr<engine::Mesh> ExternalMesh;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

} // namespace Zarn
