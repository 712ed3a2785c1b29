// The reply keys of the daily task page's chests.
#include "game/chests/daily/free_chest_profile.h"
#include "game/chests/daily/pvp_bonus_pkg_profile.h"
#include "game/chests/daily/score_chest_profile.h"
#include "game/data/profiles/user_profile_routes.h"

namespace Zarn {
namespace {

const UserProfileRoute kFreeChest("FreeChest", &UserProfileRoutes::LoadJson<FreeChestProfile>);
const UserProfileRoute kScoreChest("ScoreChest", &UserProfileRoutes::LoadJson<ScoreChestProfile>);
const UserProfileRoute kPvpBonusPkg("PvpBonusPkg", &UserProfileRoutes::LoadJson<PvpBonusPkgProfile>);

} // namespace
} // namespace Zarn
