/*
 * Sells ammunition for the weapon in `weaponCode`, with `chunk` as the number of packs that scales
 * amount, cost and request alike. Refresh loads the price row and the offer, and RefreshChunk and
 * RefreshPrice derive the shown values from them; plus and minus start again at RefreshChunk, so
 * the tables are not read on each tap. A purchase passes through the spending flow to
 * OnPurchaseSuccess, which sends the request and refreshes the page on the reply. While it is up,
 * the page holds off the weapon tab's switch animation through a flag shared in StatusManager.
 */
#include "game/hangar/weapons/pop_page_buy_weapon.h"

#include "game/core/base/messenger.h"
#include "game/core/base/status_manager.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/main/main_page.h"
#include "game/hangar/weapons/view_weapon_item_model.h"
#include "game/planes/weapons/weapon_discount_cfg_data.h"
#include "game/planes/weapons/weapon_price_cfg_data.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

void PopPage_BuyWeapon::OnCreate() {}

void PopPage_BuyWeapon::OnBringIn() {
    // WeaponListTab::PlaySwitchTween returns early while this flag is off but keeps its pending
    // tween, so the animation is postponed, not lost.
    if (StatusManager::Exist())
        StatusManager::Inst()->CanPlaySwitchWeaponTween = false;
    engine::Value code;
    // The code is moved out of Param into the member; an opening without the parameter shows the
    // weapon of the last one.
    if (Param.TryGetValue("weaponCode", code)) {
        weaponCode = code.ToString();
        Param.Remove("weaponCode");
    }
    Refresh();
}

void PopPage_BuyWeapon::OnDismiss(bool destroyed) {
    if (StatusManager::Exist())
        StatusManager::Inst()->CanPlaySwitchWeaponTween = true;
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_BuyWeapon::OnTapClose() {
    // The broadcast makes WeaponListTab try its tween, which needs the flag that OnDismiss turns
    // back on. Sent before the base close, it would find the flag still off.
    AbstractPage::OnTapClose();
    Messenger<>::Broadcast("WeaponConfirmPageFinishDismiss");
}

void PopPage_BuyWeapon::Refresh() {
    // Only the initial zero becomes one pack; a number chosen earlier is kept.
    if (chunk == 0)
        chunk = 1;
    if (weaponCode.empty())
        return;
    wPrice = CfgDataCollection::GetTextCfg<WeaponPriceCfgData>()->GetWeaponPrice(weaponCode);
    discountInfo = ProfileMgr::WeaponProfile()->IsDiscountWeapon(weaponCode);
    std::string attr = ViewWeaponItemModel::EffectText(weaponCode, LanguageManager::GetValue(":"));
    // EffectText ends every line with a line break, which would leave a blank line here. The empty
    // test must come first, as back() on an empty string is undefined.
    while (!attr.empty() && attr.back() == '\n')
        attr.pop_back();
    _privateAttrProperty.SetValue(attr);
    _privateIconProperty.SetValue(UIDataUtils::GetWeaponSprite(weaponCode).value_or(""));
    _privateTitleProperty.SetValue(LocalizeUtils::GetWeaponName(weaponCode));
    RefreshCurrentAmount();
    RefreshChunk();
}

void PopPage_BuyWeapon::RefreshChunk() {
    // These two flags keep `chunk` between 1 and 10: OnTapPlus and OnTapReduce test them instead
    // of the number, so they must be set again after each change.
    _privateIsMinProperty.SetValue(chunk < 2);
    _privateIsMaxProperty.SetValue(chunk > 9);
    RefreshPrice();
}

void PopPage_BuyWeapon::RefreshPrice() {
    if (!wPrice)
        return;
    // An offer replaces both the amount and the cost of a pack, while the kind of currency still
    // comes from the price row. With 50 rounds for 20 and `chunk` 3, the page shows 150 rounds for
    // 60.
    const std::int32_t amount = discountInfo ? discountInfo->amount : wPrice->Amount;
    const std::int32_t cost = discountInfo ? discountInfo->costValue : wPrice->Cost.CostValue;
    _privatePurchaseAmountProperty.SetValue("+" + Zarn::NumberText::Count(amount * chunk) + " " +
                                            LanguageManager::GetValue("AMMO"));
    // Must be set before the next line, which reads the total back through CostVal().
    _privateCostValProperty.SetValue(chunk * cost);
    _privateMoneyEnoughProperty.SetValue(ResHelper::IsResEnough(wPrice->Cost.CostType, CostVal(), false));
    _privateCostIconProperty.SetValue(UIDataUtils::GetCostSprite(wPrice->Cost.CostType, false));
}

void PopPage_BuyWeapon::RefreshCurrentAmount() {
    auto weapons = ProfileMgr::WeaponProfile();
    _privateCurrentAmountProperty.SetValue(weapons->GetAmountLeft(weaponCode));
    _privateActiveTagProperty.SetValue(weapons->IsWeaponActive(weaponCode) ? LanguageManager::GetValue("WeaponActive")
                                                                           : std::string());
    // The cast gives null when the main page is absent or of another type, and its weapon display
    // is then left alone.
    if (auto* main = dynamic_cast<MainPage*>(PageMgr::GetPage("MainPage", PageType::BasePage)))
        main->RefreshOwnWeapons();
}

void PopPage_BuyWeapon::OnTapPlus() {
    if (IsMax())
        return;
    ++chunk;
    RefreshChunk();
}

void PopPage_BuyWeapon::OnTapReduce() {
    if (IsMin())
        return;
    --chunk;
    RefreshChunk();
}

void PopPage_BuyWeapon::OnTapPurchase() {
    if (!wPrice)
        return;
    // The total is worked out from the rows with the same rule as in RefreshPrice, so the sum
    // charged matches the one shown.
    const std::int32_t unit = discountInfo ? discountInfo->costValue : wPrice->Cost.CostValue;
    const ResCost cost(wPrice->Cost.CostType, chunk * unit);
    PurchaseWorkflow::Inst().StartPurchase(cost, PurchaseWorkflow::Action(this, &PopPage_BuyWeapon::OnPurchaseSuccess));
}

void PopPage_BuyWeapon::OnPurchaseSuccess() {
    engine::Ref<PopPage_BuyWeapon> self(this);
    // The lower bound keeps a request from asking for less than one pack, even if `chunk` were
    // still zero.
    ProfileMgr::WeaponProfile()->PurchaseWeapon(weaponCode, std::max(1, chunk), [self] {
        if (PopPage_BuyWeapon* page = self.Get())
            page->Refresh();
    });
}

} // namespace ZarnGUI
