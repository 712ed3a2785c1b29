#pragma once

#include "game/hangar/blueprints/blueprint_prop_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <string>

namespace ZarnGUI {

/// The blueprint tab's prop list: the cards and scrolls of each class, the random scroll and super
/// gold, each with the stock held against the limit for the player's level. Below the level that
/// opens the props it shows only when they open.
class Blueprint_ExchangePage : public AbstractPage {
public:
    static constexpr std::array<const char*, 10> _displayRes{"LTZHK_C", "LTZHK_B", "LTZHK_A", "LTZHK_S", "LTJZ_C",
                                                             "LTJZ_B",  "LTJZ_A",  "LTJZ_S",  "LTJZ_RY", "CJJB"};

    void RefreshItemList();

    std::string LockHint() const { return _privateLockHintProperty.Value; }
    bool Unlock() const { return _privateUnlockProperty.Value; }
    Zarn::Collection<BlueprintPropContext>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateLockHintProperty;
    Zarn::BoolProperty _privateUnlockProperty;
    Zarn::Collection<BlueprintPropContext> _privateItemList;
};

} // namespace ZarnGUI
