/*
 * Turns one prop id and a player level into the values a list item shows, and opens the prop's tip
 * page on a tap. SetUp has to run before Click, since the tap passes on the id that SetUp stored.
 */
#include "game/hangar/blueprints/blueprint_prop_context.h"

#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

using namespace Zarn;

void BlueprintPropContext::SetUp(const std::string& id, std::int32_t playerLevel) {
    resId = id;
    const std::int32_t own = ProfileMgr::MiscResProfile()->GetResAmount(id);
    const std::int32_t limit = CfgDataCollection::GetTextCfg<BpPropMiscCfgData>()->GetLimitAmount(id, playerLevel);
    _privateIconProperty.SetValue(UIDataUtils::GetCostSprite(id, false));
    _privateItemNameProperty.SetValue(LocalizeUtils::GetBlueprintPropName(id));
    _privateOwnAmtProperty.SetValue(own);
    _privateLimitAmtProperty.SetValue(limit);
    // A prop the level allows none of counts as full, but its bar stays empty.
    _privateProgressProperty.SetValue(limit > 0 ? static_cast<float>(own) / static_cast<float>(limit) : 0.0f);
    // Stock above the limit counts as full too, and the bar's value is not clamped: 6 held against
    // 5 gives 1.2, while 3 against 4 gives 0.75 and not full.
    _privateFullStockProperty.SetValue(own >= limit);
    _privateParticleNameProperty.SetValue(UIDataUtils::GetParticleName(id));
}

void BlueprintPropContext::Click() {
    auto param = PageParam::Hash("resId", resId);
    PageMgr::ShowTipPage("PopPage_UseBpProp", param.get());
}

} // namespace ZarnGUI
