/*
 * Finds the gun's barrel and control on its object, and adds the explosion sound to the shared
 * death handling.
 */
#include "game/battle/flight/ground/aa_gun_hierarchy_keeper.h"

#include "engine/scene/game_object.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/flight/ground/aa_gun_control.h"
#include "game/battle/flight/ground/virtual_barrel.h"

namespace Zarn {

void AAGunHierarchyKeeper::FillMissingReferences() {
    DelayDestroyUnitHierarchyKeeper::FillMissingReferences();
    // A reference that is already set is kept. The barrel may sit on a child, while the control
    // must be on this object itself.
    if (!VirtualBarrel)
        VirtualBarrel = GetGameObject().GetComponentInChildren<Zarn::VirtualBarrel>(true);
    if (!Control)
        Control = GetGameObject().GetComponent<AAGunControl>();
}

void AAGunHierarchyKeeper::Die() {
    DelayDestroyUnitHierarchyKeeper::Die();
    UnitsAudioHelper::PlayClip("AAGun_exp", ModelPosition());
}

} // namespace Zarn
