#pragma once

#include "engine/base/value_list.h"
#include "game/hangar/main/economy_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The weapon page: which special missile and cannon to fly with, the ammunition left of each and
/// the way to buy more, as the tabs "Weapon_Missile" and "Weapon_Cannon", and the premiums as
/// "Weapon_Premium", offered once a prototype-module base is captured on the campaign map. Until
/// the prototype tutorial stage is done an offered premium tab is always shown first.
class Main_Weapon : public AbstractPage {
public:
    static constexpr std::array<const char*, 4> tabPages{"", "Weapon_Missile", "Weapon_Cannon", "Weapon_Premium"};

    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    bool IsPremiumOpen() const { return _privateIsPremiumOpenProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }

    void ClickTabBtn(const engine::ValueList& args);
    // The tab buttons' commands.
    void ClickMissileTab() { ClickTabBtn(engine::ValueList{engine::Value(1)}); }
    void ClickCannonTab() { ClickTabBtn(engine::ValueList{engine::Value(2)}); }
    void ClickPremiumTab() { ClickTabBtn(engine::ValueList{engine::Value(3)}); }
    void RefreshEconomy();
    void OnTapBack();
    void OnTapHelp();
    /// The object path of the first weapon with ammunition's activate button on the shown weapon
    /// tab, for the hangar guide; empty on the premium tab or when no weapon has ammunition.
    std::string GetTutorialItemPath();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::BoolProperty _privateIsPremiumOpenProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
};

} // namespace ZarnGUI
