/*
 * Fills the store's list items: priced items through a shared CostItem, and catalogue packages
 * through the product they keep. A diamond pack adds its amount, bonus and picture to the package
 * base, and its tap goes to the same Buy.
 */
#include "game/store/items/base_store_item.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/platform/store/platform_store.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace Zarn {

BaseStoreItem::BaseStoreItem() : _price(std::make_shared<CostItem>()) {}

void BaseStoreItem::SetUp(const std::optional<ResCost>& cost, bool enable) {
    if (cost)
        _price->Refresh(*cost);
    else
        _price->Refresh();
    // Set after either refresh, so the icon follows the flag whether or not a cost was given.
    _price->SetIconActive(enable);
}

void BaseStoreItem::SetUp(const std::string& costType, std::int32_t costValue, bool enable) {
    SetUp(ResCost(costType, costValue), enable);
}

void BaseIAPItem::SetUp(std::shared_ptr<const IAPProduct> package) {
    _iapProduct = std::move(package);
    // Without a package the shown texts stay as they are, and Buy does nothing.
    if (!_iapProduct)
        return;
    _privateNameProperty.SetValue(LocalizeUtils::GetIAPName(_iapProduct->PrimaryKey));
    _privatePriceProperty.SetValue(PlatformStore::BuyText(*_iapProduct));
}

void BaseIAPItem::Buy() {
    if (_iapProduct)
        PlatformStore::Buy(_iapProduct->PrimaryKey);
}

void DiamondItem::SetUp(std::shared_ptr<const IAPProduct> package) {
    // Unlike the base, a null package here leaves the item wholly unchanged, the package it held
    // before included.
    if (package == nullptr)
        return;
    _privateAddDiamondProperty.SetValue(
        ProfileMgr::Get<IAPRecordProfile>()->DiamondPurchaseReward(package->PrimaryKey));
    BaseIAPItem::SetUp(package);
    const auto diamonds = package->GetIAPRes("R", "diamond");
    // A package without a diamond entry shows 0.
    _privateAmountProperty.SetValue(diamonds ? diamonds->amount : 0);
    _privateIconProperty.SetValue(UIDataUtils::GetIAPDiamondSprite(package->Index));
}

void DiamondItem::Click() {
    Buy();
}

} // namespace Zarn
