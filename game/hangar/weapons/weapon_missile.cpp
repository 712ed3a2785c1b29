#include "game/hangar/weapons/weapon_missile.h"

namespace ZarnGUI {

void Weapon_Missile::OnBringIn() {
    engine::Value gratia;
    weekendWeaponCode = Param.TryGetValue("gratia", gratia) ? gratia.ToString() : std::string();
    WeaponListTab::OnBringIn();
}

void Weapon_Missile::OnFinishBringIn() {
    StartRoutine(FocusActiveWeaponItem());
    WeaponListTab::OnFinishBringIn();
}

void Weapon_Missile::OnDismiss(bool destroyed) {
    Param.Clear();
    WeaponListTab::OnDismiss(destroyed);
}

} // namespace ZarnGUI
