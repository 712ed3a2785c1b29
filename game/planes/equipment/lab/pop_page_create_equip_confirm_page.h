#pragma once

#include "game/planes/equipment/equipment_type.h"
#include "game/store/models/base_cost_model.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The state of the page that shows one new piece of equipment, or offers to make one at its price.
class PopPage_CreateEquipConfirmPageModel : public BaseCostModel {
public:
    explicit PopPage_CreateEquipConfirmPageModel(AbstractPage* page) : BaseCostModel(page) {}

    Zarn::EquipmentType EquipmentType = Zarn::EquipmentType::none;
    Zarn::EquipmentRarity EquipmentRarity = Zarn::EquipmentRarity::None;
    bool Purchasing = false;

    /// Pays and makes one piece; a purchase under way ignores further taps, and one that fails
    /// or is cancelled frees the button again.
    void OnTapPurchase();
    /// Closes the page, except while a purchase runs.
    void OnTapClose() override;
    /// Shows the piece: its icon, nature, effect and what recycling it returns.
    void Refresh(const std::string& id);
    void ShowOffer(const std::string& title);

    std::string Attr() const { return _privateAttrProperty.Value; }
    bool NatureIconActive() const { return _privateNatureIconActiveProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    std::string TabIcon() const { return _privateTabIconProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    bool IsBuy() const { return _privateIsBuyProperty.Value; }
    std::string RecycleIcon() const { return _privateRecycleIconProperty.Value; }
    std::int32_t RecycleValue() const { return _privateRecycleValueProperty.Value; }

private:
    std::string equipIdx;
    Zarn::Property<std::string> _privateAttrProperty;
    Zarn::BoolProperty _privateNatureIconActiveProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateTabIconProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsBuyProperty;
    Zarn::Property<std::string> _privateRecycleIconProperty;
    Zarn::IntProperty _privateRecycleValueProperty;
};

/// One piece of equipment just obtained (the reward display opens it so, with the title
/// "MarketBuyEquip"), or the offer to make one piece at a price given with "Price", "Type" and
/// "Rarity". "onCloseCallback" runs once when it has gone.
class PopPage_CreateEquipConfirmPage : public AbstractPageOf<PopPage_CreateEquipConfirmPageModel> {
public:
    /// Opens straight on the result view for a piece already obtained.
    void ShowPiece(const std::string& id);

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;
};

} // namespace ZarnGUI
