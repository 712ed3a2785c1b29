#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class WeaponProperty;
struct WeaponPrice;
struct WeaponDiscountInfo;
} // namespace Zarn

namespace ZarnGUI {

/// One special weapon in a weapon tab's list: its name, picture and shown properties, the
/// ammunition the player has left of it, whether it is the one flown with, and what a pack of it
/// costs (the week's offer while one is on). The free weapons cost nothing and never run out;
/// the market's weapons show the market's stock instead of a price.
class ViewWeaponItemModel : public Zarn::ItemContext {
public:
    std::string weaponCode;
    std::shared_ptr<const Zarn::WeaponProperty> property;
    std::shared_ptr<const Zarn::WeaponPrice> price;
    std::shared_ptr<const Zarn::WeaponDiscountInfo> discountInfo;

    void BindWeapon(const std::string& code);
    /// Ammunition, active state, cost and the line under the item.
    void RefreshDynamic();
    void RefreshDiscountInfo();
    void OnTapBuy();
    void OnTapActiveWeapon();

    /// The weapons with ids 6 and 7 are sold in the market, not here.
    static bool IsWeaponInMartket(const Zarn::WeaponProperty& row);
    /// Whether the market has an offer of the weapon that is not sold out.
    bool MarketWeaponSale() const;
    /// Whether the weapon of the code has a card in its tab: a market weapon only while the
    /// market offers it or the player holds or flies it, so that no card shows what cannot be had.
    static bool HasCard(const std::string& code);
    /// The weapon's shown properties, a "name: value" line each: the plane's basic value for a free
    /// weapon, the basic value plus the weapon's for any other. `separator` follows each name.
    static std::string EffectText(const std::string& code, const std::string& separator);

    std::string WeaponName() const { return _privateWeaponNameProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    engine::Vector3 IconScale() const { return _privateIconScaleProperty.Value; }
    void SetIconScale(engine::Vector3 value) { _privateIconScaleProperty.SetValue(value); }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    std::string AmountStatus() const { return _privateAmountStatusProperty.Value; }
    std::string Effect() const { return _privateEffectProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::string CostValue() const { return _privateCostValueProperty.Value; }
    std::string DiscountDisplayValue() const { return _privateDiscountDisplayValueProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    bool IsMarket() const { return _privateIsMarketProperty.Value; }
    bool IsDiscount() const { return _privateIsDiscountProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool IsActive() const { return _privateIsActiveProperty.Value; }
    bool IsFree() const { return _privateIsFreeProperty.Value; }

private:
    Zarn::Property<std::string> _privateWeaponNameProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Vector3Property _privateIconScaleProperty{engine::Vector3(1.0f, 1.0f, 1.0f)};
    Zarn::IntProperty _privateAmountProperty;
    Zarn::Property<std::string> _privateAmountStatusProperty;
    Zarn::Property<std::string> _privateEffectProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::Property<std::string> _privateCostValueProperty;
    Zarn::Property<std::string> _privateDiscountDisplayValueProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateIsMarketProperty;
    Zarn::BoolProperty _privateIsDiscountProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateIsActiveProperty;
    Zarn::BoolProperty _privateIsFreeProperty;
};

} // namespace ZarnGUI
