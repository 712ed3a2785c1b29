#include "game/data/profiles/game_watchdog.h"

#include "game/data/local/sg_data.h"
#include "game/hangar/carousel/han.h"

// A profile refresh asked for while the hangar is up is sent at once.
namespace Zarn {

using Scope = SGData::DataScope;

void GameWatchdog::PutEvent_RequestUpdateUserProfile() {
    SGData::Put(EventKey_RequestUpdateUserProfile, true, Scope::Game);
    // The hangar start must not send a second refresh for the battle that just ended.
    SGData::Pop(kWaitServerResponse, Scope::Game);
    if (Han::Exist())
        SeekEvent_RequestUpdateUserProfile();
}

} // namespace Zarn
