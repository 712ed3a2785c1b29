#include "game/data/profiles/game_watchdog.h"

#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/carousel/han.h"
#include "game/platform/sdk/role_data_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace Zarn {

using Scope = SGData::DataScope;

std::int32_t GameWatchdog::UserLevelBeforeUpgrade() {
    return std::max(_userLevelBeforeUpgrade, 1);
}

void GameWatchdog::SetUserLevelBeforeUpgrade(std::int32_t value) {
    _userLevelBeforeUpgrade = value;
}

void GameWatchdog::PutEvent_PlayerUpgrade(std::int32_t level) {
    SGData::Put(EventKey_PlayerUpgrade, level, Scope::Game);
    Messenger<>::Broadcast(EventKey_PlayerUpgrade);
}

void GameWatchdog::SeekEvent_PlayerUpgrade() {
    if (!SGData::HasKey(EventKey_PlayerUpgrade, Scope::Game))
        return;
    const std::int32_t level = SGData::PopInt(EventKey_PlayerUpgrade, UserProfile::Inst().Level(), Scope::Game);
    Messenger<std::int32_t>::Broadcast(kUserLevelUp, level);
    auto param = ZarnGUI::PageParam::Hash("level", level);
    ZarnGUI::PageMgr::ShowTipPage("PopPage_LevelUpPage", param.get());
    RoleDataManager::SubmitUserData();
}

void GameWatchdog::PutEvent_RequestUpdateUserProfile() {
    SGData::Put(EventKey_RequestUpdateUserProfile, true, Scope::Game);
    // The hangar start must not send a second refresh for the battle that just ended.
    SGData::Pop(kWaitServerResponse, Scope::Game);
    if (Han::Exist())
        SeekEvent_RequestUpdateUserProfile();
}

bool GameWatchdog::SeekEvent_RequestUpdateUserProfile() {
    if (!SGData::HasKey(EventKey_RequestUpdateUserProfile, Scope::Game))
        return false;
    SGData::Pop(EventKey_RequestUpdateUserProfile, Scope::Game);
    ProfileUtils::RequestUpdateUserProfile();
    return true;
}

} // namespace Zarn
