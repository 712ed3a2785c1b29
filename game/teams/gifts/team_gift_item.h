#pragma once

#include "game/store/catalogue/iap_type.h"
#include "game/store/items/base_store_item.h"

#include <cstdint>

namespace ZarnGUI {

/// A team gift package in the store's gift bag: the diamonds it holds and the shares it gives the
/// buyer's squadron. Its information button explains the share-out; a tap buys it.
class TeamGiftItem : public Zarn::BaseIAPItem {
public:
    /// The package at `position` among the packages of `kind`.
    using BaseIAPItem::SetUp;
    void SetUp(Zarn::IAPType kind, std::int32_t position);
    void OnTapInfo();
    void Click() override;

    std::int32_t Diamond() const { return _privateDiamondProperty.Value; }
    std::int32_t RedPackat() const { return _privateRedPackatProperty.Value; }

private:
    Zarn::IntProperty _privateDiamondProperty;
    Zarn::IntProperty _privateRedPackatProperty;
    std::int32_t _position = 0;
};

} // namespace ZarnGUI
