/*
 * Shows one avatar in one of three ways, chosen by its table entry: gained through an activity,
 * gained through the season manual, or sold. The two earned kinds fill the gain text and return
 * early, while the sold kind loads the price, its icon and whether the player can afford it. The
 * avatar id and price kept by OnBringIn are what OnTapPurchase later hands to the purchase
 * workflow.
 */
#include "game/social/profile/pop_page_buy_avatar.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/social/profile/avatar_cfg_data.h"
#include "game/social/profile/avatar_profile.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

void PopPage_BuyAvatar::OnBringIn() {
    _avatarId = Param.TryGet<std::string>("id");
    const auto table = Zarn::CfgDataCollection::Get<Zarn::AvatarCfgData>();
    const auto info = table->GetAvatarInfo(_avatarId);
    const bool earned =
        info && (info->type == Zarn::AvatarType::SeasonManual || info->type == Zarn::AvatarType::Activity);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue(earned ? "ViewAvatar" : "BuyAvatar"));
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(_avatarId));
    // Drops the price of an avatar shown earlier; the early returns below would otherwise leave it
    // for OnTapPurchase to use.
    _price = Zarn::ResCost();
    if (info && info->type == Zarn::AvatarType::Activity) {
        _privateGainWayProperty.SetValue(Zarn::LanguageManager::GetValue(info->tag));
        _privateForSaleProperty.SetValue(false);
        return;
    }
    if (info && info->type == Zarn::AvatarType::SeasonManual) {
        // The tag's first character is cut off, so "S12" puts "12" into the text. The empty check
        // is needed because substr(1) throws on an empty string.
        _privateGainWayProperty.SetValue(
            Zarn::LanguageManager::GetValue("GetAvatarDes", info->tag.empty() ? std::string() : info->tag.substr(1)));
        _privateForSaleProperty.SetValue(false);
        return;
    }
    _privateForSaleProperty.SetValue(true);
    _privateGainWayProperty.SetValue(std::string());
    _price = table->GetPrice(_avatarId);
    _privateCostIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(_price.CostType, false));
    _privateCostValProperty.SetValue(_price.CostValue);
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(_price, false));
}

void PopPage_BuyAvatar::OnTapPurchase() {
    if (_avatarId.empty() || _price.CostValue <= 0)
        return;
    // The callbacks take a copy of the id and do not capture the page, which hides itself right
    // after starting the purchase.
    const std::string id = _avatarId;
    Zarn::PurchaseWorkflow::Inst().StartPurchase(
        _price, [id] { Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->PurchaseAvatar(id); },
        [] { PageMgr::Hide(Zarn::PlayerProfilePool::kOwnProfilePage); }, {});
    Hide(true);
}

} // namespace ZarnGUI
