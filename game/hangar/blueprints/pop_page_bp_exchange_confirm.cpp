/*
 * Works out what an exchange would use when the page comes in, sends it on confirmation and moves
 * the other pages on after success. OnBringIn fixes planeCode, resId and oldAmt, and the later
 * steps reuse them. The prop id comes from the static exchange state of Alteration_BlueprintPage,
 * so that has to be set before this page is shown, while the plane code arrives as a page
 * parameter.
 */
#include "game/hangar/blueprints/pop_page_bp_exchange_confirm.h"

#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/blueprints/alteration_blueprint_page.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

void PopPage_BPExchangeConfirm::OnCreate() {}

void PopPage_BPExchangeConfirm::OnBringIn() {
    planeCode = Param.TryPopGet<std::string>("planeCode", "");
    resId = Alteration_BlueprintPage::ExchangeResId;
    const auto levels = ProfileMgr::PlaneLevelProfile();
    const std::int32_t level = levels->GetPlaneLevel(planeCode);
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(planeCode);
    const std::int32_t needed =
        CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetUpgradeBlueprint(planeCode, level);
    const std::int32_t owned = ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode);
    // The count before the exchange is kept for the success page, which receives it together with
    // the plane code.
    oldAmt = owned;
    const std::int32_t stock = ProfileMgr::MiscResProfile()->GetResAmount(resId);
    const std::string planeName = LocalizeUtils::GetPlaneShortName(planeCode);
    const bool card = resId.starts_with("LTZHK_");
    _privateIsCardProperty.SetValue(card);
    if (card) {
        // Takes what the next level still lacks, capped by the stock: 50 needed, 20 owned and 12
        // in stock gives min(30, 12) = 12. With 60 owned the difference is -10, and the outer max
        // turns that into 0.
        finalAmt = std::max(0, std::min(needed - owned, stock));
        _privateTitleProperty.SetValue(LanguageManager::GetValue("UseBlueprintCardTitle"));
        _privateTipProperty.SetValue(LanguageManager::GetValue("UseBlueprintCardConfirmMsg", finalAmt,
                                                               LocalizeUtils::FormatPlaneCategoryColor(category, true),
                                                               planeName));
    } else {
        // A scroll is used one at a time, whatever the stock.
        finalAmt = 1;
        _privateTitleProperty.SetValue(LanguageManager::GetValue("UseBlueprintScroll"));
        // The message for LTJZ_RY is given no category, while the one for the other scrolls names
        // the plane's.
        _privateTipProperty.SetValue(
            resId == "LTJZ_RY" ? LanguageManager::GetValue("UseRandomBlueprintScrollConfirmMsg")
                               : LanguageManager::GetValue("UseBlueprintScrollConfirmMsg",
                                                           LocalizeUtils::FormatPlaneCategoryColor(category, true)));
    }
    _privateCardAmtProperty.SetValue(finalAmt);
    _privateCardIconProperty.SetValue(UIDataUtils::GetCostSprite(resId, false));
    _privatePlaneSpriteProperty.SetValue(UIDataUtils::GetBlueprintPlaneTexturePath(planeCode));
    _privatePlaneNameProperty.SetValue(planeName);
    // The bar and the hint text come from the same gauge, so they cannot disagree.
    const BlueprintGauge gauge = levels->GetBlueprintGauge(planeCode);
    _privateProgressSliderProperty.SetValue(gauge.Fill());
    _privateCategoryColorProperty.SetValue(UIDataUtils::GetBlueprintCategoryIconColor(category));
    _privateCategorySpriteProperty.SetValue(UIDataUtils::GetBlueprintCategoryIcon(category));
    _privateUpgradeBlueprintProgressHintProperty.SetValue(gauge.Text());
}

void PopPage_BPExchangeConfirm::OnTapConfirm() {
    // The same prefix test as in OnBringIn, so the request matches the kind of prop the page
    // describes. Only the prop and the plane are passed on; finalAmt is not part of the call.
    const bool card = resId.starts_with("LTZHK_");
    auto request = card ? BlueprintProfile::UseBpRedeemCard(resId, planeCode)
                        : BlueprintProfile::UseBpRedeemScroll(resId, planeCode);
    // The request blocks input until its reply, so a second tap cannot send it twice.
    engine::Ref<PopPage_BPExchangeConfirm> self(this);
    // The reply can come after the page has gone, so the callback goes through the Ref and does
    // nothing if the page no longer exists.
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest(std::move(request)), [self](const JsonRPCResult&) {
        if (PopPage_BPExchangeConfirm* page = self.Get())
            page->OnExchangeSuccess();
    });
}

void PopPage_BPExchangeConfirm::OnExchangeSuccess() {
    Hide(true);
    // The selection page may not be open, so it is looked up before being hidden.
    if (PageMgr::GetExistedPage("PopPage_SelectBPExchange") != nullptr)
        PageMgr::Hide("PopPage_SelectBPExchange", false, true);
    auto param = PageParam::Hash("planeCode", planeCode, "oldAmt", oldAmt);
    PageMgr::ShowTipPage("TipPage_ExchangeBpSuccess", param.get());
    // The tab is handled last, and only if it exists: exchange mode is ended first, then the tab
    // is switched, so it does not change over while the mode is still on.
    if (auto* tab = dynamic_cast<Alteration_BlueprintPage*>(PageMgr::GetExistedPage("Alteration_BlueprintPage"))) {
        Alteration_BlueprintPage::SetIsForExchanging(false);
        tab->SelectIt2Use();
    }
}

} // namespace ZarnGUI
