#pragma once

#include "game/store/equip_gift/equip_gift_items.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The equipment offer that the hangar's start-up shows: the newbie equipment gift ("type" 0,
/// the default) with all its rewards, or the three equipment gifts of the player's pass, one
/// reward each; what they are worth, the time left, and the way to them in the store.
class PopPage_EquipGift : public AbstractPage {
public:
    void OnTapGoto();
    void OnTapClose() override;
    void RefreshTimePerSec();

    std::string Scale() const { return _privateScaleProperty.Value; }
    std::string TitleIcon() const { return _privateTitleIconProperty.Value; }
    std::string TimeTip() const { return _privateTimeTipProperty.Value; }
    bool IsNewbie() const { return _privateIsNewbieProperty.Value; }
    Zarn::Collection<PopEquipGiftItem>& ResList() { return _privateResList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::Property<std::string> _privateTitleIconProperty;
    Zarn::Property<std::string> _privateTimeTipProperty;
    Zarn::BoolProperty _privateIsNewbieProperty;
    Zarn::Collection<PopEquipGiftItem> _privateResList;
    bool isNewbie = true;
};

} // namespace ZarnGUI
