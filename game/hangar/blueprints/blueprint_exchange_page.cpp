/*
 * Shows the blueprint props once the player's level allows it, and a lock hint before that. Coming
 * into view and an update of the user profile both lead to RefreshItemList.
 */
#include "game/hangar/blueprints/blueprint_exchange_page.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

using namespace Zarn;

void Blueprint_ExchangePage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    // Built once at creation, so the hint keeps the threshold of that moment.
    _privateLockHintProperty.SetValue(
        LanguageManager::GetValue("UnlockAtPlayerLevel", CfgDataCollection::GetMiscCfgData()->UnlockBlueprintPropLv()));
}

void Blueprint_ExchangePage::OnProfileUpdated() {
    RefreshItemList();
}

void Blueprint_ExchangePage::OnBringIn() {
    RefreshItemList();
}

void Blueprint_ExchangePage::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void Blueprint_ExchangePage::RefreshItemList() {
    // Read once, so the lock and the items are judged by the same level.
    const std::int32_t level = UserProfile::Inst().Level();
    _privateUnlockProperty.SetValue(GameFuncMgr::IsBlueprintPropUnlock(level));
    // While locked, the items are not set up at all.
    if (!Unlock())
        return;
    for (std::size_t i = 0; i < _displayRes.size(); ++i)
        UIBindingHelper::GetItem(static_cast<int>(i), _privateItemList)->SetUp(_displayRes[i], level);
}

} // namespace ZarnGUI
