#pragma once

#include "game/hangar/weapons/weapon_list_tab.h"

namespace ZarnGUI {

/// The weapon page's missile tab. A page parameter "gratia" names a missile to scroll to in place
/// of the active one.
class Weapon_Missile : public WeaponListTab {
public:
    std::string weekendWeaponCode;
    Zarn::WeaponType Type() const override { return Zarn::WeaponType::Missile; }

protected:
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    std::string ScrollTarget() const override { return weekendWeaponCode; }
};

} // namespace ZarnGUI
