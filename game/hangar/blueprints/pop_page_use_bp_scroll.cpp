/*
 * Confirms spending a blueprint scroll on one plane. OfferFor asks FittingScroll for a held scroll
 * and opens the page with the scroll and the plane as parameters. OnBringIn takes them back, fills
 * the bound properties and keeps the blueprint count for the plane's present level in needBp.
 * OnTapConfirm sends the pair to the server and, once that succeeds, puts the pages in order and
 * shows the reward from planeCode and needBp.
 */
#include "game/hangar/blueprints/pop_page_use_bp_scroll.h"

#include "engine/reflect/convert.h"
#include "game/chests/reward_content_item.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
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

namespace ZarnGUI {

using namespace Zarn;

void PopPage_UseBPScroll::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("UseBlueprintScroll"));
}

void PopPage_UseBPScroll::OnBringIn() {
    resId = Param.TryPopGet<std::string>("resId", "");
    planeCode = Param.TryPopGet<std::string>("planeCode", "");
    const std::int32_t level = ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(planeCode);
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(planeCode);
    _privatePlaneNameProperty.SetValue(LocalizeUtils::GetPlaneShortName(planeCode));
    _privateCategorySpriteProperty.SetValue(UIDataUtils::GetBlueprintCategoryIcon(category));
    _privatePlaneSpriteProperty.SetValue(UIDataUtils::GetBlueprintPlaneTexturePath(planeCode));
    _privateCategoryColorProperty.SetValue(UIDataUtils::GetBlueprintCategoryIconColor(category));
    // Read for the plane's level before the scroll is used; the reward tip shows this number
    // later, not one taken from the server's reply.
    needBp = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetUpgradeBlueprint(planeCode, level);
    _privateProgressSliderProperty.SetValue(ProfileMgr::PlaneLevelProfile()->GetBlueprintGauge(planeCode).Fill());
    _privateTipProperty.SetValue(
        LanguageManager::GetValue("UseBlueprintScrollConfirmMsg", std::string(PlaneCategoryName(category))));
}

void PopPage_UseBPScroll::OnTapConfirm() {
    // The callback holds a Ref and not a bare pointer, so when the page no longer exists it
    // returns without touching it.
    engine::Ref<PopPage_UseBPScroll> self(this);
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest(BlueprintProfile::UseBpRedeemScroll(resId, planeCode)), [self](const JsonRPCResult&) {
            PopPage_UseBPScroll* page = self.Get();
            if (page == nullptr)
                return;
            // planeCode and needBp are still read from the page further down, so hiding it must
            // leave both fields as they are.
            page->Hide(true);
            if (PageMgr::GetExistedPage("PopPage_SelectBPExchange") != nullptr)
                PageMgr::Hide("PopPage_SelectBPExchange", false, true);
            // The level-up page that offered the scroll shows the blueprints it now has.
            if (PageMgr::IsPageActive("PopPage_UpgradePlanePage")) {
                auto upgrade = PageParam::Hash("planeCode", page->planeCode);
                PageMgr::ShowPopPage("PopPage_UpgradePlanePage", upgrade.get());
            }
            PageParam param;
            auto content =
                std::make_shared<RewardList>(RewardList{RewardContentItem("LT", page->planeCode, page->needBp)});
            param.Set("rewardContent", engine::ToValue(content));
            PageMgr::ShowTipPage("PopPage_ChestInclude", &param);
        });
}

std::string PopPage_UseBPScroll::FittingScroll(const std::string& planeCode) {
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    if (ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(planeCode) >= upgrades->GetPlaneMaxLevel(planeCode))
        return {};
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(planeCode);
    const auto held = ProfileMgr::MiscResProfile();
    // The order is the preference. With none of the class scroll and three LTJZ_RY held, the first
    // amount is 0 and the loop returns LTJZ_RY; with one of each it returns the class scroll.
    for (std::string scroll : {"LTJZ_" + std::string(PlaneCategoryName(category)), std::string("LTJZ_RY")})
        if (held->GetResAmount(scroll) > 0)
            return scroll;
    return {};
}

bool PopPage_UseBPScroll::OfferFor(const std::string& planeCode) {
    const std::string scroll = FittingScroll(planeCode);
    if (scroll.empty())
        return false;
    // The keys must match those OnBringIn pops, where a missing one turns into an empty string.
    auto param = PageParam::Hash("resId", scroll, "planeCode", planeCode);
    PageMgr::ShowPopPage("PopPage_UseBPScroll", param.get());
    return true;
}

} // namespace ZarnGUI
