#pragma once

#include "game/hangar/weapons/premium_cost_model.h"
#include "game/hangar/weapons/premium_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace Zarn {
struct Premium;
}

namespace ZarnGUI {

/// The weapon page's premium tab: the premiums on offer with the time left of each, what one
/// purchase adds and costs, and the prototype modules the player holds. The times run down once a
/// second; everything else follows the profile updates.
class Weapon_Premium : public AbstractPage {
public:
    Zarn::Collection<PremiumModel>& PremiumList() { return _privatePremiumList; }
    Zarn::Collection<PremiumCostModel>& OwnList() { return _privateOwnList; }
    /// Some prototype module is held: without any, the strip says where they come from.
    bool HasOwnModules() const { return _privateHasOwnModulesProperty.Value; }

    void Refresh();
    void RefreshPerSec();
    /// The type's description, a blank and its effect ("+15%", "x2", "+50").
    static std::string GetDesc(const Zarn::Premium& row);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::Collection<PremiumModel> _privatePremiumList;
    Zarn::Collection<PremiumCostModel> _privateOwnList;
    Zarn::BoolProperty _privateHasOwnModulesProperty;
    float _secondTimer = 0.0f;
    bool _ticking = false;
};

} // namespace ZarnGUI
