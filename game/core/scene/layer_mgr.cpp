/*
 * Resolves layer names to numbers, derives the masks from them and keeps one cached copy behind
 * the accessors.
 */
#include "game/core/scene/layer_mgr.h"

#include "engine/physics/layers.h"

namespace {

// Layer 5 gives 32. The unsigned shift keeps bit 31 well defined, and -1 & 31 is 31.
std::int32_t MaskOf(std::int32_t layer) {
    return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(layer) & 31u));
}

} // namespace

LayerMgr::Values LayerMgr::Lookup() {
    Values v{};
    v.Layer_GUI = engine::Layers::NameToLayer("GUI");
    v.Layer_UI = engine::Layers::NameToLayer("UI");
    v.Layer_Weapon = engine::Layers::NameToLayer("Weapon");
    v.Layer_FightUnit = engine::Layers::NameToLayer("FightUnit");
    v.Layer_Terrain = engine::Layers::NameToLayer("Terrain");
    v.Layer_Water = engine::Layers::NameToLayer("Water");
    v.Layer_Trail = engine::Layers::NameToLayer("Trail");
    v.LayerMask_GUI = MaskOf(v.Layer_GUI);
    v.LayerMask_UI = MaskOf(v.Layer_UI);
    v.LayerMask_Terrain = MaskOf(v.Layer_Terrain);
    v.LayerMask_Water = MaskOf(v.Layer_Water);
    v.LayerMask_Trail = MaskOf(v.Layer_Trail);
    v.LayerMask_AllUI = v.LayerMask_UI | v.LayerMask_GUI;
    return v;
}

const LayerMgr::Values& LayerMgr::Get() {
    // Initialised on the first call only, so layers must be named before then; later renames show
    // up only through `Lookup`.
    static const Values values = Lookup();
    return values;
}
