#include "game/battle/flight/ground/aa_missile_hierarchy_keeper.h"

#include "engine/scene/game_object.h"
#include "game/battle/flight/ground/aa_missile_control.h"
#include "game/battle/flight/ground/virtual_barrel.h"

namespace Zarn {

void AAMissileHierarchyKeeper::FillMissingReferences() {
    DelayDestroyUnitHierarchyKeeper::FillMissingReferences();
    if (!VirtualBarrel)
        VirtualBarrel = GetGameObject().GetComponentInChildren<Zarn::VirtualBarrel>(true);
    if (!Control)
        Control = GetGameObject().GetComponent<AAMissileControl>();
}

void AAMissileHierarchyKeeper::Die() {
    DelayDestroyUnitHierarchyKeeper::Die();
    // PENDING(audio): UnitsAudioHelper.PlayClip("AAMissile_exp") at ModelPosition()
}

} // namespace Zarn
