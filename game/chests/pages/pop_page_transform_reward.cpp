#include "game/chests/pages/pop_page_transform_reward.h"

#include "engine/reflect/convert.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/res_id.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_TransformReward::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("FullStock"));
}

void PopPage_TransformReward::OnBringIn() {
    fromResId = Param.TryPopGet<std::string>("fromRes", "");
    const std::int32_t amount = Param.TryPopGet<std::int32_t>("amt", 0);
    engine::Value handle;
    _handle = Param.TryGetValue("handle", handle) && !handle.IsNone() ? engine::FromValue<Action>(handle) : Action();
    Param.Set("handle", engine::Value());
    _privateFromAmtProperty.SetValue(amount);
    _privateFromIconProperty.SetValue(UIDataUtils::GetCostSprite(fromResId, false));
    if (fromResId.starts_with("LTZHK_")) {
        _privateToIconProperty.SetValue(
            UIDataUtils::GetFreeChestBlueprintIcon(ResId::GetRelatedPlaneCategory(fromResId)));
        _privateTipProperty.SetValue(LanguageManager::GetValue("RandomExchangeBlueprintConfirmMsg"));
        _privateToAmtProperty.SetValue(amount);
    } else {
        _privateToIconProperty.SetValue("Icon_Gold");
        _privateTipProperty.SetValue(LanguageManager::GetValue("SuperGoldExchangeConfirmMsg"));
        _privateToAmtProperty.SetValue(
            CfgDataCollection::GetTextCfg<BpPropMiscCfgData>()->GetExchangeGoldAmount(fromResId) * amount);
    }
}

void PopPage_TransformReward::OnTapConfirm() {
    // Taken out first, so a second tap while the page fades cannot receive twice.
    const Action handle = std::move(_handle);
    _handle = Action();
    if (handle.IsSet())
        handle();
    Hide(true);
}

void PopPage_TransformReward::OnTapClose() {
    _handle = Action();
    Hide(true);
}

void PopPage_TransformReward::OnDismiss(bool destroyed) {
    _handle = Action();
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
