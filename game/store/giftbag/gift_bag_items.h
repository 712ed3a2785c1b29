#pragma once

#include "game/store/items/base_store_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One reward of a gift-bag package: its icon, its amount (diamonds and gold in their colours) and
/// its name.
class GiftResItem : public Zarn::ItemContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Amount() const { return _privateAmountProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }

    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateAmountProperty;
    Zarn::Property<std::string> _privateNameProperty;
};

/// Fills the list with the package's rewards, in its order, and cuts what is left over.
void FillGiftRes(Zarn::Collection<GiftResItem>& list, const Zarn::IAPProduct& package);

/// An offer that comes with a level reached: its rewards, its value and what is left of its limit.
class UpgradeOfferItem : public Zarn::BaseIAPItem {
public:
    using BaseIAPItem::SetUp;
    void SetUp(std::int32_t primaryKey);
    void Click() override;

    bool Purchased() const { return _privatePurchasedProperty.Value; }
    std::string Scale() const { return _privateScaleProperty.Value; }
    std::string BuyTip() const { return _privateBuyTipProperty.Value; }
    Zarn::Collection<GiftResItem>& ResList() { return _privateResList; }

    Zarn::BoolProperty _privatePurchasedProperty;
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::Property<std::string> _privateBuyTipProperty;

private:
    Zarn::Collection<GiftResItem> _privateResList;
};

/// One of the new-player gifts of an account's first week: its rewards, its value, and whether
/// it was bought.
class NewPlayerGiftItem : public Zarn::BaseIAPItem {
public:
    using BaseIAPItem::SetUp;
    void SetUp(std::int32_t primaryKey);
    void Click() override;

    bool Purchased() const { return _privatePurchasedProperty.Value; }
    std::string Scale() const { return _privateScaleProperty.Value; }
    Zarn::Collection<GiftResItem>& NewbieGiftRwdList() { return _privateNewbieGiftRwdList; }

    Zarn::BoolProperty _privatePurchasedProperty;
    Zarn::Property<std::string> _privateScaleProperty;

private:
    Zarn::Collection<GiftResItem> _privateNewbieGiftRwdList;
};

} // namespace ZarnGUI
