#pragma once

#include "game/hangar/weapons/weapon_list_tab.h"

namespace ZarnGUI {

/// The weapon page's cannon tab: it scrolls to the active cannon once it is shown.
class Weapon_Cannon : public WeaponListTab {
public:
    Zarn::WeaponType Type() const override { return Zarn::WeaponType::Cannon; }

protected:
    void OnFinishBringIn() override;
};

} // namespace ZarnGUI
