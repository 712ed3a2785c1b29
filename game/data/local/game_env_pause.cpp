#include "game/core/time/game_env.h"

#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"

// Going to the background saves the player's local settings.
namespace Zarn {

void GameEnv::OnPause(bool paused) {
    if (!paused)
        return;
    ProfileMgr::LocalUserProfile()->Save();
}

} // namespace Zarn
