/*
 * Limits the assigned light to three named layers and removes its shadow normal bias on the first
 * frame.
 */
#include "game/battle/world/main_light_control.h"

#include "engine/physics/layers.h"
#include "engine/render/light.h"

namespace Zarn {

void MainLightControl::OnFirstFrame() {
    engine::Light* light = MainLight.Get();
    if (light == nullptr)
        return;
    std::uint32_t mask = 0;
    // A negative layer is skipped because shifting by it is undefined; layer 4 would add 16.
    for (const char* name : {"FightUnit", "Water", "Glass"})
        if (const int layer = engine::Layers::NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    light->cullingMask = mask;
    light->shadowNormalBias = 0.0f;
}

} // namespace Zarn
