// The reply keys of the bonus packages.
#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"
#include "game/data/profiles/user_profile_routes.h"

namespace Zarn {
namespace {

const UserProfileRoute kKeyBonusPkg("KeyBonusPkg", &UserProfileRoutes::LoadJson<KeyBonusPkgProfile>);
const UserProfileRoute kRndBonusPkg("RndBonusPkg", &UserProfileRoutes::LoadJson<RndBonusPkgProfile>);

} // namespace
} // namespace Zarn
