/*
 * Looks up layer numbers and masks by name from the engine's layer table, which is filled first,
 * and compares them with the project's constants.
 */
#include "game/core/scene/layer_mgr.h"

#include "engine/physics/layers.h"
#include "game/core/scene/project_layers.h"

#include <gtest/gtest.h>

namespace {

TEST(LayerMgrTest, LayersAndMasksFromTheTable) {
    Zarn::ProjectLayers::Apply();
    const LayerMgr::Values v = LayerMgr::Lookup();
    EXPECT_EQ(v.Layer_GUI, Zarn::ProjectLayers::kGUI);
    EXPECT_EQ(v.Layer_FightUnit, Zarn::ProjectLayers::kFightUnit);
    EXPECT_EQ(v.LayerMask_Terrain, 1 << Zarn::ProjectLayers::kTerrain);
    EXPECT_EQ(v.LayerMask_AllUI, (1 << v.Layer_UI) | (1 << v.Layer_GUI));
    EXPECT_EQ(LayerMgr::Layer_Weapon(), Zarn::ProjectLayers::kWeapon);

    engine::Layers::SetLayerName(Zarn::ProjectLayers::kTrail, "");
    const LayerMgr::Values missing = LayerMgr::Lookup();
    EXPECT_EQ(missing.Layer_Trail, -1);
    // A missing layer is -1, and its mask has bit 31 set, not zero.
    EXPECT_EQ(static_cast<std::uint32_t>(missing.LayerMask_Trail), 1u << 31);
    // Restores the erased name, since the table outlives this test.
    Zarn::ProjectLayers::Apply();
}

} // namespace
