// The reply keys of the season manual and the medals.
#include "game/data/profiles/user_profile_routes.h"
#include "game/season/medal_profile.h"
#include "game/season/season_manual_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kSeasonManual("SznMan", &UserProfileRoutes::LoadJson<SeasonManualProfile>);
const UserProfileRoute kMedalRecord("MedalRecord", &UserProfileRoutes::LoadJson<MedalProfile>);

} // namespace
} // namespace Zarn
