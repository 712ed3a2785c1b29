/*
 * Confirms a level-up paid with super gold in place of gold. Bringing the page in stores the plane
 * code, and RefreshData derives the card and the saved gold from the plane's current level.
 * Confirming goes through the upgrade page's SendUpgrade, which both pages share, and a success
 * refreshes the card and closes the page.
 */
#include "game/hangar/refit/pop_page_upgrade_by_super_gold.h"

#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/refit/pop_page_upgrade_plane_page.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_UpgradeBySuperGold::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("UseSuperGold"));
}

void PopPage_UpgradeBySuperGold::OnBringIn() {
    planeCode = Param.TryPopGet<std::string>("planeCode", "");
    RefreshData();
}

void PopPage_UpgradeBySuperGold::RefreshData() {
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    const std::int32_t level = ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(planeCode);
    const PlaneCategory category = PlaneLookup::GetPlaneCategory(planeCode);
    // Set before the blueprint figure, because IsMax() just below picks the table that figure
    // comes from.
    _privateIsMaxProperty.SetValue(level >= upgrades->GetPlaneMaxLevel(planeCode));
    const std::int32_t needed =
        IsMax() ? upgrades->GetMaxBlueprint(category, level) : upgrades->GetUpgradeBlueprint(planeCode, level);
    // The same number stands on both sides, so a need of 40 reads as 40 of 40. The player's own
    // count is not looked up here.
    _privateUpgradeBlueprintProgressHintProperty.SetValue(Zarn::NumberText::Ratio(needed, needed));
    _privateCategorySpriteProperty.SetValue(UIDataUtils::GetBlueprintCategoryIcon(category));
    _privatePlaneSpriteProperty.SetValue(UIDataUtils::GetBlueprintPlaneTexturePath(planeCode));
    // The saving is the gold price of this level, the same figure the gold upgrade would charge.
    _privateSaveGoldProperty.SetValue(upgrades->GetUpragdeGold(planeCode, level));
}

void PopPage_UpgradeBySuperGold::OnTapConfirm() {
    // Asked again at the tap, since the plane may no longer be usable or may have reached its top
    // level since the page opened.
    if (!ProfileMgr::PlaneProfile()->IsPlaneUsable(planeCode) || IsMax())
        return;
    // The callback uses this directly, which holds because SendUpgrade runs it only while the page
    // reference still points to a live page.
    PopPage_UpgradePlanePageModel::SendUpgrade(planeCode, "CJJB", engine::Ref<AbstractPage>(this), [this] {
        _privatePlayEffectProperty.SetValue(true);
        RefreshData();
        OnTapClose();
    });
}

} // namespace ZarnGUI
