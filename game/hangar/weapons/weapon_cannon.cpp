#include "game/hangar/weapons/weapon_cannon.h"

#include "engine/scene/game_object.h"

namespace ZarnGUI {

void Weapon_Cannon::OnFinishBringIn() {
    // The scroll waits for the shown page: a routine started while the weapon page itself is still
    // being brought in would run on an object that is not active yet. A tab that went out of
    // sight before its bring-in ended has nothing to scroll; it scrolls when it is shown again.
    if (GetGameObject().IsActiveInHierarchy())
        StartRoutine(FocusActiveWeaponItem());
    WeaponListTab::OnFinishBringIn();
}

} // namespace ZarnGUI
