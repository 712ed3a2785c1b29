#include "game/hangar/weapons/weapon_cannon.h"

namespace ZarnGUI {

void Weapon_Cannon::OnBringIn() {
    WeaponListTab::OnBringIn();
    StartRoutine(FocusActiveWeaponItem());
}

} // namespace ZarnGUI
