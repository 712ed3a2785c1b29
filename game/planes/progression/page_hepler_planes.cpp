/*
 * Holds two checks that run before blueprints or blueprint props are taken in. One opens the
 * transform page when a prop's stock is already at its limit, the other refuses a blueprint
 * purchase with a tip. Their results read opposite ways: true from the first means a page was
 * shown, true from the second means the purchase may go on.
 */
#include "game/ui/pages/page_hepler.h"

#include "engine/reflect/convert.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

// The page helper's checks before a blueprint is bought or a blueprint prop claimed.
namespace ZarnGUI {

namespace {

// The interface's warning colour is asked for as pure red.
constexpr engine::Color kWarning = engine::Color::Red();

} // namespace

bool PageHepler::NeedShowTransformRewardPage(const std::string& resId, std::int32_t addCnt,
                                             engine::Delegate<void()> handle) {
    // Other ids return before any table is read.
    if (!resId.starts_with("LTZHK_") && !resId.starts_with("LTJZ_") && resId != "CJJB")
        return false;
    const std::int32_t limit = Zarn::CfgDataCollection::GetTextCfg<Zarn::BpPropMiscCfgData>()->GetLimitAmount(
        resId, Zarn::UserProfile::Inst().Level());
    if (!Zarn::ProfileMgr::MiscResProfile()->IsResEnough(resId, limit))
        return false;
    PageParam param;
    param.Set("fromRes", resId);
    param.Set("amt", addCnt);
    // An unset handle is passed as an empty value, so the key is set either way.
    param.Set("handle", handle.IsSet() ? engine::ToValue(handle) : engine::Value());
    PageMgr::ShowTipPage("PopPage_TransformReward", &param);
    return true;
}

bool PageHepler::CheckBeforePurchaseBlueprint(const std::string& planeCode) {
    const auto upgrades = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneUpgradeCfgData>();
    const std::int32_t maxLevel = upgrades->GetPlaneMaxLevel(planeCode);
    // std::clamp needs an upper bound no smaller than the lower, hence the inner max. A plane with
    // maxLevel 0 is taken as level 1 and refused just below.
    const std::int32_t level =
        std::clamp(Zarn::ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(planeCode), 1, std::max(maxLevel, 1));
    if (level >= maxLevel) {
        TipsMgr::Inst()->Create("PlaneMaxLevel", kWarning);
        return false;
    }
    const Zarn::PlaneCategory category = Zarn::PlaneLookup::GetPlaneCategory(planeCode);
    // The comparison is strict: 39 held under a cap of 40 passes, 40 does not.
    if (Zarn::ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode) < upgrades->GetMaxBlueprint(category, level))
        return true;
    TipsMgr::Inst()->Create("BpUnlimited", kWarning);
    return false;
}

} // namespace ZarnGUI
