// The reply key of the player's weapons.
#include "game/data/profiles/user_profile_routes.h"
#include "game/planes/weapons/weapon_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kWeapon("Weapon", &UserProfileRoutes::LoadJson<WeaponProfile>);

} // namespace
} // namespace Zarn
