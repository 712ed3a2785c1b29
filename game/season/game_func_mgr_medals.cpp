#include "game/data/tables/game_func_mgr.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/season/medal_profile.h"

// The player's best medal count, which opens the medal-gated functions.
namespace Zarn {

std::int32_t GameFuncMgr::MaxMedalInHistory() {
    const auto medals = ProfileMgr::Get<MedalProfile>();
    return medals ? medals->GetMaxMedalInHistory() : 0;
}

} // namespace Zarn
