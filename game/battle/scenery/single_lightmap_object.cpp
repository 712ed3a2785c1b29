/*
 * Copies the baked lightmap slot and scale-offset onto the linked renderer, and does nothing when
 * no renderer is linked.
 */
#include "game/battle/scenery/single_lightmap_object.h"

#include "engine/render/mesh_renderer.h"

namespace Zarn {

void SingleLightmapObject::OnFirstFrame() {
    if (engine::MeshRenderer* renderer = MeshRenderer.Get()) {
        renderer->lightmapIndex = LightmapData.LightmapIndex;
        renderer->lightmapScaleOffset = LightmapData.LightmapOffset;
    }
}

} // namespace Zarn
