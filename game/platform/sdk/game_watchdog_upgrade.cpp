/*
 * Acts on a stored level-up event: listeners get the level first, then the page opens with it, and
 * the role report goes last. Without the stored key nothing happens.
 */
#include "game/data/profiles/game_watchdog.h"

#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/user_profile.h"
#include "game/platform/sdk/role_data_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

// A level-up shows its page and tells the channel's service the player's new data.
namespace Zarn {

using Scope = SGData::DataScope;

void GameWatchdog::SeekEvent_PlayerUpgrade() {
    if (!SGData::HasKey(EventKey_PlayerUpgrade, Scope::Game))
        return;
    const std::int32_t level = SGData::PopInt(EventKey_PlayerUpgrade, UserProfile::Inst().Level(), Scope::Game);
    Messenger<std::int32_t>::Broadcast(kUserLevelUp, level);
    auto param = ZarnGUI::PageParam::Hash("level", level);
    ZarnGUI::PageMgr::ShowTipPage("PopPage_LevelUpPage", param.get());
    // Takes the level from UserProfile, not from the local value, and sends nothing when player
    // and level are unchanged.
    RoleDataManager::SubmitUserData();
}

} // namespace Zarn
