/*
 * Clears the mesh and adds nothing, so no geometry is left.
 */
#include "game/ui/widgets/layout/empty_graphic.h"

#include "engine/ui/vertex_helper.h"

namespace Zarn {

void EmptyGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
}

} // namespace Zarn
