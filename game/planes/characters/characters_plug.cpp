// The reply key of the plane characters the player owns.
#include "game/data/profiles/user_profile_routes.h"
#include "game/planes/characters/plane_character_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kOwnerPlaneCharacter("OwnerPlaneCharacter", &UserProfileRoutes::LoadJson<PlaneCharacterProfile>);

} // namespace
} // namespace Zarn
