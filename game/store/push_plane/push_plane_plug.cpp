// The reply key of the plane pushed to the player today.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/store/push_plane/push_plane_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kPushPlaneData("PushPlaneData", &UserProfileRoutes::LoadJson<PushPlaneProfile>);

} // namespace
} // namespace Zarn
