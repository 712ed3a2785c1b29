/*
 * Turns a weapon code into the values its card shows. BindWeapon looks up the table rows and sets
 * what follows from the code alone, RefreshDiscountInfo stores the current offer, and
 * RefreshDynamic reads amount, active state and funds. RefreshDynamic relies on the flags and the
 * offer set by the other two, so it has to run after them. A card ends in one of three forms,
 * market, free or priced, tested in that order. The static helpers need no bound card, which lets
 * the list tab and the purchase page use them too.
 */
#include "game/hangar/weapons/view_weapon_item_model.h"

#include "engine/base/formatter.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/weapons/weapon_discount_cfg_data.h"
#include "game/planes/weapons/weapon_price_cfg_data.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/planes/weapons/weapon_property.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/store/market/market_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Strips line breaks from both ends and keeps those between lines, so "a\nb\n" becomes "a\nb".
// Text that is empty or all line breaks has no first position; it returns early because substr
// would throw on npos.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of('\n');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of('\n');
    return text.substr(first, last - first + 1);
}

} // namespace

std::string ViewWeaponItemModel::EffectText(const std::string& code, const std::string& separator) {
    const bool free = WeaponPropertyCfgData::IsFreeWeapon(code);
    const auto basic = CfgDataCollection::GetPlaneBasicAttrCfgData();
    std::string text;
    for (const auto& [type, value] :
         CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>()->GetWeaponPropertyShow(code)) {
        const float base = basic->GetBasicAttr(PlaneAttrCalc::WeaponPropertyTypeToPlaneAttrType(type));
        // The table value is ignored for a free weapon: with a basic value of 100 and a weapon
        // value of 20, a free weapon shows 100 and any other 120.
        const float shown = free ? base : base + value;
        text += LocalizeUtils::GetWeaponPropertyName(type) + separator +
                engine::Formatter::FormatValue(engine::Value(shown), "") + "\n";
    }
    // The last line keeps its line break, so callers trim the result before showing it.
    return text;
}

void ViewWeaponItemModel::BindWeapon(const std::string& code) {
    property = CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>()->GetWeaponProperty(code);
    price = CfgDataCollection::GetTextCfg<WeaponPriceCfgData>()->GetWeaponPrice(code);
    weaponCode = code;
    _privateWeaponNameProperty.SetValue(LocalizeUtils::GetWeaponName(code));
    _privateIconProperty.SetValue(UIDataUtils::GetWeaponSprite(code).value_or(""));
    _privateIconScaleProperty.SetValue(engine::Vector3(1.0f, 1.0f, 1.0f));
    // A code without a property row is not a market weapon, and the null test protects the
    // dereference.
    _privateIsMarketProperty.SetValue(property != nullptr && IsWeaponInMartket(*property));
    // A code without a price row is shown as free, so that nothing is offered for sale without a price.
    _privateIsFreeProperty.SetValue(price == nullptr || price->IsFree());
    _privateEffectProperty.SetValue(Trimmed(EffectText(code, ": ")));
    // The offer has to be loaded first, because RefreshDynamic takes cost and amount from it when
    // there is one.
    RefreshDiscountInfo();
    RefreshDynamic();
}

bool ViewWeaponItemModel::IsWeaponInMartket(const WeaponProperty& row) {
    return row.Id == 6 || row.Id == 7;
}

namespace {

// The market is searched under "DD" for a missile and under "JP" for any other type. A weapon
// without a record counts as not on sale, just like one that is sold out.
bool OnSale(const WeaponProperty& row, const std::string& code) {
    const auto record =
        ProfileMgr::Get<MarketProfile>()->GetMarketRecItem(row.WeaponType == WeaponType::Missile ? "DD" : "JP", code);
    return record != nullptr && !record->OverSale();
}

} // namespace

bool ViewWeaponItemModel::MarketWeaponSale() const {
    return property != nullptr && OnSale(*property, weaponCode);
}

bool ViewWeaponItemModel::HasCard(const std::string& code) {
    const auto row = CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>()->GetWeaponProperty(code);
    // An unknown code keeps its card as well, so this method can hide only the weapons that
    // IsWeaponInMartket accepts.
    if (row == nullptr || !IsWeaponInMartket(*row))
        return true;
    auto weapons = ProfileMgr::WeaponProfile();
    // One reason is enough: a weapon with no ammunition left and no market stock still has its
    // card while it is the active one.
    return weapons->GetAmountLeft(code) > 0 || weapons->IsWeaponActive(code) || OnSale(*row, code);
}

void ViewWeaponItemModel::RefreshDiscountInfo() {
    discountInfo = ProfileMgr::WeaponProfile()->IsDiscountWeapon(weaponCode);
    if (!discountInfo) {
        // Both values are reset so that an offer that has ended does not stay on a card bound
        // earlier.
        _privateIsDiscountProperty.SetValue(false);
        _privateDiscountDisplayValueProperty.SetValue("");
        return;
    }
    _privateIsDiscountProperty.SetValue(true);
    const std::string display = engine::Formatter::FormatValue(engine::Value(discountInfo->display), "");
    // This type shows the gain in rounds: a display value of 50 gives the ammunition label with
    // "+50" on the line below. For the others the value is tried as a language key and shown as it
    // is when no such key exists.
    if (discountInfo->discountType == WeaponDiscountType::t2) {
        _privateDiscountDisplayValueProperty.SetValue(LanguageManager::GetValue("AMMO") + "\n+" + display);
    } else {
        const std::string text = LanguageManager::ContainsKey(display) ? LanguageManager::GetValue(display) : display;
        _privateDiscountDisplayValueProperty.SetValue(text);
    }
}

void ViewWeaponItemModel::RefreshDynamic() {
    auto weapons = ProfileMgr::WeaponProfile();
    // A free weapon gets amount 0, which leaves the amount text below empty. The amount has to be
    // set first, since that text reads it back through Amount().
    _privateAmountProperty.SetValue(IsFree() ? 0 : weapons->GetAmountLeft(weaponCode));
    _privateIsActiveProperty.SetValue(weapons->IsWeaponActive(weaponCode));
    _privateAmountStatusProperty.SetValue(
        Amount() >= 1 ? LanguageManager::GetAddColonValue("AMMO") + NumberText::Count(Amount()) : std::string());
    // Market cards stop here, before the price is read, so their cost properties are not updated.
    if (IsMarket()) {
        _privateTipProperty.SetValue(
            LanguageManager::GetValue(MarketWeaponSale() ? "MarketInStock" : "MarketOffStock"));
        return;
    }
    // BindWeapon already marks a code without a price row as free; the null test also covers a
    // card refreshed before it was bound.
    if (IsFree() || price == nullptr) {
        _privateTipProperty.SetValue(LanguageManager::GetValue("Free"));
        return;
    }
    // Cost and amount are taken together from the offer or together from the price row, never
    // mixed. The currency is the price row's in both cases.
    const std::int32_t cost = discountInfo ? discountInfo->costValue : price->Cost.CostValue;
    const std::int32_t amount = discountInfo ? discountInfo->amount : price->Amount;
    _privateCostValueProperty.SetValue(NumberText::Count(cost));
    _privateTipProperty.SetValue("+" + NumberText::Count(amount) + " " + LanguageManager::GetValue("AMMO"));
    _privateMoneyEnoughProperty.SetValue(ResHelper::IsResEnough(price->Cost.CostType, cost, false));
    _privateCostIconProperty.SetValue(UIDataUtils::GetCostSprite(price->Cost.CostType, false));
}

void ViewWeaponItemModel::OnTapBuy() {
    auto param = PageParam::Hash("weaponCode", weaponCode);
    PageMgr::ShowPopPage("PopPage_BuyWeapon", param.get());
}

void ViewWeaponItemModel::OnTapActiveWeapon() {
    if (IsActive() || property == nullptr)
        return;
    auto weapons = ProfileMgr::WeaponProfile();
    // The profile is asked again because IsActive() is only as recent as the last RefreshDynamic.
    // A type other than cannon or missile switches nothing.
    if (property->WeaponType == WeaponType::Cannon && weaponCode != weapons->ActiveCannon())
        weapons->SwitchWeapon(WeaponType::Cannon, weaponCode);
    else if (property->WeaponType == WeaponType::Missile && weaponCode != weapons->ActiveMissile())
        weapons->SwitchWeapon(WeaponType::Missile, weaponCode);
}

} // namespace ZarnGUI
