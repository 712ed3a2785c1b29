/*
 * Picks baked light data by the active scene's name and writes it to the renderer on the first
 * frame. The position of a name in Scenes is also the index into LightmapDatas, so the two orders
 * must match.
 */
#include "game/battle/scenery/lightmap_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Zarn {

int LightmapObject::SlotOf(std::string_view scene) {
    const auto found = std::find(Scenes.begin(), Scenes.end(), scene);
    return found == Scenes.end() ? -1 : static_cast<int>(found - Scenes.begin());
}

void LightmapObject::OnFirstFrame() {
    Apply(engine::SceneManager::GetActiveScene().GetName());
}

void LightmapObject::Apply(std::string_view scene) {
    const int slot = SlotOf(scene);
    engine::MeshRenderer* renderer = MeshRenderer.Get();
    // An unlisted scene yields -1, which must not reach the array index below.
    if (slot < 0 || renderer == nullptr)
        return;
    renderer->lightmapIndex = LightmapDatas[static_cast<std::size_t>(slot)].LightmapIndex;
    renderer->lightmapScaleOffset = LightmapDatas[static_cast<std::size_t>(slot)].LightmapOffset;
}

} // namespace Zarn
