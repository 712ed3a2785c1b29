#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
struct WeaponPrice;
struct WeaponDiscountInfo;
} // namespace Zarn

namespace ZarnGUI {

/// Buys ammunition for one special weapon: one to ten packs of the weapon's price row (or of its
/// offer while one is on), paid through the spending flow, which lets diamonds cover a shortfall.
/// A bought weapon becomes the one flown with. The chosen number of packs stays for the next
/// opening; closing by the close button lets the weapon tab animate the newly active weapon.
class PopPage_BuyWeapon : public AbstractPage {
public:
    std::string weaponCode;
    std::shared_ptr<const Zarn::WeaponPrice> wPrice;
    std::shared_ptr<const Zarn::WeaponDiscountInfo> discountInfo;
    std::int32_t chunk = 0;

    void Refresh();
    void RefreshChunk();
    void RefreshPrice();
    void RefreshCurrentAmount();
    void OnTapPlus();
    void OnTapReduce();
    void OnTapPurchase();
    void OnPurchaseSuccess();
    void OnTapClose() override;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Attr() const { return _privateAttrProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::string PurchaseAmount() const { return _privatePurchaseAmountProperty.Value; }
    std::int32_t CurrentAmount() const { return _privateCurrentAmountProperty.Value; }
    std::string ActiveTag() const { return _privateActiveTagProperty.Value; }
    bool IsMax() const { return _privateIsMaxProperty.Value; }
    bool IsMin() const { return _privateIsMinProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateAttrProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::Property<std::string> _privatePurchaseAmountProperty;
    Zarn::IntProperty _privateCurrentAmountProperty;
    Zarn::Property<std::string> _privateActiveTagProperty;
    Zarn::BoolProperty _privateIsMaxProperty;
    Zarn::BoolProperty _privateIsMinProperty;
};

} // namespace ZarnGUI
