/*
 * Judges when brought in whether one "CJJB" can pay a plane's level-up, and lets the tap act on
 * that answer. OnBringIn stores the plane code and the amount held, and OnTapUse reads those
 * stored values without counting again.
 */
#include "game/hangar/refit/super_gold_bubble.h"

#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

void SuperGoldBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    planeCode = Param.TryPopGet<std::string>("planeCode", "");
    const std::int32_t limit =
        CfgDataCollection::GetTextCfg<BpPropMiscCfgData>()->GetLimitAmount("CJJB", UserProfile::Inst().Level());
    sGoldAmt = ResHelper::GetResAmount("CJJB");
    _privateAmtStrProperty.SetValue(LanguageManager::GetAddColonValue("StockAmount", AppendPos::Rear) +
                                    Zarn::NumberText::Ratio(sGoldAmt, limit));
    const std::int32_t level = ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(planeCode);
    // The table is asked with the plane's present level, not the level it would reach.
    const std::int32_t needed =
        CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetUpgradeBlueprint(planeCode, level);
    // Both must hold: 2 in stock with 30 of 40 blueprints gives false, and the tap then shows the
    // blueprint tip because the stock is not below 1.
    _privateCanUseProperty.SetValue(sGoldAmt > 0 &&
                                    ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode) >= needed);
}

void SuperGoldBubble::OnTapUse() {
    if (CanUse()) {
        // The copy keeps the code usable even if hiding the page takes this bubble down.
        const std::string code = planeCode;
        PageMgr::Hide("PopPage_UpgradePlanePage", true, true);
        auto param = PageParam::Hash("planeCode", code);
        PageMgr::ShowTipPage("PopPage_UpgradeBySuperGold", param.get());
    } else if (sGoldAmt < 1) {
        TipsMgr::Inst()->Create("NoSuperGoldTip", engine::Color::White());
    } else {
        TipsMgr::Inst()->Create("NeedMoreBp", UIDataUtils::RED_TXT_COLOR);
    }
}

} // namespace ZarnGUI
