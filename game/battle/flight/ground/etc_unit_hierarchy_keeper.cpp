/*
 * Shifts a ground unit's model by its offset on enabling and sets off the ground explosion on
 * death. Derived keepers call this death step first, then add their own sound or removal.
 */
#include "game/battle/flight/ground/etc_unit_hierarchy_keeper.h"

#include "engine/scene/game_object.h"
#include "game/battle/pools/explosion_manager.h"

namespace Zarn {

void EtcUnitHierarchyKeeper::OnEnabled() {
    if (engine::Transform* model = Model.Get())
        model->SetPosition(model->GetPosition() + ModelOffset);
}

engine::Vector3 EtcUnitHierarchyKeeper::ModelPosition() const {
    if (const engine::Transform* model = Model.Get())
        return model->GetPosition();
    return GetTransform().GetPosition();
}

void EtcUnitHierarchyKeeper::Die() {
    ExplosionManager::GroundUnitExplosion(ModelPosition());
}

} // namespace Zarn
