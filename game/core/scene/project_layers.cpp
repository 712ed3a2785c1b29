/*
 * Gives the project's layer numbers their names. `LayerMgr` finds five of them by name and caches
 * the result, so `Apply` must run before its first accessor.
 */
#include "game/core/scene/project_layers.h"

#include "engine/physics/layers.h"

namespace Zarn {

void ProjectLayers::Apply() {
    // "UI" and "Water" are the engine's own layers.
    engine::Layers::SetLayerName(kGUI, "GUI");
    engine::Layers::SetLayerName(kWeapon, "Weapon");
    engine::Layers::SetLayerName(kFightUnit, "FightUnit");
    engine::Layers::SetLayerName(kTerrain, "Terrain");
    engine::Layers::SetLayerName(kTrail, "Trail");
    engine::Layers::SetLayerName(kFlame, "Flame");
    engine::Layers::SetLayerName(kWorldMap, "WorldMap");
}

} // namespace Zarn
