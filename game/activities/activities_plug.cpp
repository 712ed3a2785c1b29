// The activity centre's reply key.
#include "game/activities/oa_profile.h"

#include "game/data/profiles/user_profile_routes.h"

namespace Zarn {
namespace {

const UserProfileRoute kOAProfile("OAProfile", &UserProfileRoutes::LoadJson<OAProfile>);

} // namespace
} // namespace Zarn
