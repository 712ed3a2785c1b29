/*
 * Shows one prop with its stock and limit, and on confirmation either hands it to the blueprint
 * tab for an exchange or shows a tip that none is held. OnBringIn reads the id from the page
 * parameters and fills the properties; OnTapConfirm decides by the stock amount stored then,
 * without asking the profile again.
 */
#include "game/hangar/blueprints/pop_page_use_bp_prop.h"

#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/blueprints/alteration_blueprint_page.h"
#include "game/planes/catalogue/res_id.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr std::string_view kSuperGold = "CJJB";
constexpr std::string_view kRandomScroll = "LTJZ_RY";

// None becomes an empty string, so the enum's own name for it does not reach the player's texts.
std::string CategoryName(PlaneCategory category) {
    return category == PlaneCategory::None ? std::string() : std::string(PlaneCategoryName(category));
}

} // namespace

void PopPage_UseBpProp::OnCreate() {}

void PopPage_UseBpProp::OnBringIn() {
    resId = Param.TryPopGet<std::string>("resId", "");
    curCategory = ResId::GetRelatedPlaneCategory(resId);
    _privateTitleProperty.SetValue(LocalizeUtils::GetBlueprintPropName(resId));
    _privateTipProperty.SetValue(LocalizeUtils::GetBlueprintResDesc(resId));
    _privateIconProperty.SetValue(UIDataUtils::GetCostSprite(resId, false));
    // The random scroll and super gold are tested by id as well, so they show no category name
    // whatever the category lookup returns for them.
    const bool classless = resId == kRandomScroll || resId == kSuperGold || curCategory == PlaneCategory::None;
    _privateCatNameProperty.SetValue(classless ? std::string()
                                               : LanguageManager::GetValue("BpType", CategoryName(curCategory)));
    _privateCatColorProperty.SetValue(UIDataUtils::GetBlueprintCategoryColor(curCategory, true));
    _privateOwnAmtProperty.SetValue(ProfileMgr::MiscResProfile()->GetResAmount(resId));
    _privateLimitAmtProperty.SetValue(
        CfgDataCollection::GetTextCfg<BpPropMiscCfgData>()->GetLimitAmount(resId, UserProfile::Inst().Level()));
    // Reads back the two amounts set just above, so it has to follow them. A limit of 0 is not
    // full here, whereas in BlueprintPropContext 0 held against 0 counts as full.
    _privateStockFullProperty.SetValue(LimitAmt() > 0 && OwnAmt() >= LimitAmt());
    _privateParticleNameProperty.SetValue(UIDataUtils::GetParticleName(resId));
}

void PopPage_UseBpProp::OnTapConfirm() {
    if (OwnAmt() >= 1) {
        Hide(true);
        // If the tab does not exist, the page just closes and no exchange starts.
        if (auto* tab = dynamic_cast<Alteration_BlueprintPage*>(PageMgr::GetExistedPage("Alteration_BlueprintPage")))
            tab->SelectBp2Exchange(resId);
        return;
    }
    // Reached only with nothing in stock. The tips for cards and scrolls get the category name as
    // their argument; it is empty when the category is None.
    const std::vector<std::string> args{CategoryName(curCategory)};
    // The tip is chosen by id: super gold has its own, the two prefixes cover cards and scrolls,
    // and an id that fits none of them shows nothing.
    if (resId == kSuperGold)
        TipsMgr::Inst()->Create("NoSuperGoldTip", engine::Color::Clear());
    else if (resId.starts_with("LTZHK_"))
        TipsMgr::Inst()->Create("NotEnoughBlueprintCard", engine::Color::Clear(), args);
    else if (resId.starts_with("LTJZ_"))
        TipsMgr::Inst()->Create(curCategory == PlaneCategory::None ? "NotEnoughRandomBlueprintScroll"
                                                                   : "NotEnoughBlueprintScroll",
                                engine::Color::Clear(), args);
}

} // namespace ZarnGUI
