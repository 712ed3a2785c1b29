#include "game/hangar/weapons/weapon_cannon.h"

namespace ZarnGUI {

void Weapon_Cannon::OnFinishBringIn() {
    // The scroll waits for the shown page: a routine started while the weapon page itself is still
    // being brought in would run on an object that is not active yet.
    StartRoutine(FocusActiveWeaponItem());
    WeaponListTab::OnFinishBringIn();
}

} // namespace ZarnGUI
