/*
 * Passes player events through the game scope of `SGData`, where a key's presence means that the
 * event is pending, and keeps the level from before an upgrade in a static field.
 */
#include "game/data/profiles/game_watchdog.h"

#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace Zarn {

using Scope = SGData::DataScope;

std::int32_t GameWatchdog::UserLevelBeforeUpgrade() {
    // The limit applies on reading, so the initial 0 also reads as 1.
    return std::max(_userLevelBeforeUpgrade, 1);
}

void GameWatchdog::SetUserLevelBeforeUpgrade(std::int32_t value) {
    _userLevelBeforeUpgrade = value;
}

void GameWatchdog::PutEvent_PlayerUpgrade(std::int32_t level) {
    // Stored before the broadcast, so a listener that looks for the level finds it.
    SGData::Put(EventKey_PlayerUpgrade, level, Scope::Game);
    Messenger<>::Broadcast(EventKey_PlayerUpgrade);
}

bool GameWatchdog::SeekEvent_RequestUpdateUserProfile() {
    if (!SGData::HasKey(EventKey_RequestUpdateUserProfile, Scope::Game))
        return false;
    // Removed before the request goes out, so a further call does not send it twice.
    SGData::Pop(EventKey_RequestUpdateUserProfile, Scope::Game);
    ProfileUtils::RequestUpdateUserProfile();
    return true;
}

} // namespace Zarn
