/*
 * Finds the site's launcher barrel and control on its object, and plays the site's explosion sound
 * at its death.
 */
#include "game/battle/flight/ground/aa_missile_hierarchy_keeper.h"

#include "engine/scene/game_object.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/flight/ground/aa_missile_control.h"
#include "game/battle/flight/ground/virtual_barrel.h"

namespace Zarn {

void AAMissileHierarchyKeeper::FillMissingReferences() {
    DelayDestroyUnitHierarchyKeeper::FillMissingReferences();
    // Only empty references are searched for, so one that was set beforehand stays. The control
    // must be on this same object, not on a child.
    if (!VirtualBarrel)
        VirtualBarrel = GetGameObject().GetComponentInChildren<Zarn::VirtualBarrel>(true);
    if (!Control)
        Control = GetGameObject().GetComponent<AAMissileControl>();
}

void AAMissileHierarchyKeeper::Die() {
    DelayDestroyUnitHierarchyKeeper::Die();
    UnitsAudioHelper::PlayClip("AAMissile_exp", ModelPosition());
}

} // namespace Zarn
