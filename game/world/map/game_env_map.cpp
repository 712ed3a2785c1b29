#include "game/core/time/game_env.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/carousel/han.h"
#include "game/world/map/map_building_profile.h"

// The heartbeat's repeating call: in the hangar, the campaign map refreshes its data.
namespace Zarn {

bool GameEnv::IsInGarage() {
    return Han::Exist();
}

void GameEnv::RepeatingCall() {
    if (!IsInGarage())
        return;
    ProfileMgr::Get<MapBuildingProfile>()->TryRequestRefresh();
}

} // namespace Zarn
