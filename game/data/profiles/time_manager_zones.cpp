#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"

#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

// The zones of the clocks: the server's from the application table, the player's from the profile.
namespace Zarn {

float TimeManager::ServerTimezoneOffsetSeconds() {
    return static_cast<float>(CfgDataCollection::GetAppCfgData()->ServerTimezoneOffsetSeconds());
}

double TimeManager::Zoom() {
    return UserProfile::Exist() ? UserProfile::Inst().Zoom() : 0.0;
}

double TimeManager::PlayerTimezone() {
    return UserProfile::Exist() ? UserProfile::Inst().Zoom() : ServerTimezoneOffsetSeconds();
}

double TimeUtil::GetServerLogicZoneOffset() {
    // The China servers keep their logic days on the player's own clock.
    return GameConfigExtensions::IsChinaVersion() ? 0.0 : TimeManager::ServerTimezoneOffsetSeconds();
}

} // namespace Zarn
