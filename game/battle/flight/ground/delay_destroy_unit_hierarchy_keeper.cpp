/*
 * Swaps a ground unit's materials for a wreck look on death and removes the object after a delay.
 * The original materials are recorded beside the renderers when the references are filled, and
 * birth puts them back by index.
 */
#include "game/battle/flight/ground/delay_destroy_unit_hierarchy_keeper.h"

#include "engine/physics/scene_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void DelayDestroyUnitHierarchyKeeper::OnObjectCreated() {
    FillMissingReferences();
}

void DelayDestroyUnitHierarchyKeeper::FillMissingReferences() {
    UnitHierarchyKeeper::FillMissingReferences();
    // Renderers and materials are filled together. If the renderers are already set, this loop is
    // skipped and the material list stays as it was given.
    if (Renderers.empty()) {
        for (engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer>(true)) {
            Renderers.emplace_back(renderer);
            // A renderer without materials still adds a null entry, which keeps both lists
            // aligned.
            Materials.push_back(renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials.front());
        }
    }
    if (!Collider)
        Collider = GetGameObject().GetComponent<engine::BoxCollider>();
}

void DelayDestroyUnitHierarchyKeeper::Born(bool) {
    RestoreMaterial();
}

void DelayDestroyUnitHierarchyKeeper::Die() {
    EtcUnitHierarchyKeeper::Die();
    ChangeToDieMaterial();
    StartRoutine(DelayDestroy());
}

void DelayDestroyUnitHierarchyKeeper::ChangeToDieMaterial() {
    if (!DieMaterial)
        return;
    for (auto& renderer : Renderers)
        if (engine::Renderer* r = renderer.Get())
            r->SetSharedMaterial(DieMaterial);
}

void DelayDestroyUnitHierarchyKeeper::RestoreMaterial() {
    // Stops at the shorter list; a null entry leaves that renderer's material alone.
    for (std::size_t i = 0; i < Renderers.size() && i < Materials.size(); ++i)
        if (engine::Renderer* r = Renderers[i].Get(); r != nullptr && Materials[i])
            r->SetSharedMaterial(Materials[i]);
}

engine::Routine DelayDestroyUnitHierarchyKeeper::DelayDestroy() {
    co_await engine::WaitForSeconds{kWreckSeconds};
    DestroyOrHideSceneObject();
}

} // namespace Zarn
