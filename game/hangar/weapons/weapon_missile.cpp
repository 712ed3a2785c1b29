#include "game/hangar/weapons/weapon_missile.h"

#include "engine/scene/game_object.h"

namespace ZarnGUI {

void Weapon_Missile::OnBringIn() {
    engine::Value gratia;
    weekendWeaponCode = Param.TryGetValue("gratia", gratia) ? gratia.ToString() : std::string();
    WeaponListTab::OnBringIn();
}

void Weapon_Missile::OnFinishBringIn() {
    // As the cannon tab: only a tab still in sight scrolls to its flown weapon.
    if (GetGameObject().IsActiveInHierarchy())
        StartRoutine(FocusActiveWeaponItem());
    WeaponListTab::OnFinishBringIn();
}

void Weapon_Missile::OnDismiss(bool destroyed) {
    Param.Clear();
    WeaponListTab::OnDismiss(destroyed);
}

} // namespace ZarnGUI
