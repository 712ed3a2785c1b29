// The reply key of the tutorial's stage.
#include "game/data/profiles/user_profile_routes.h"
#include "game/tutorial/tutorial_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kTutorialStage("TutorialStage", &UserProfileRoutes::LoadJson<TutorialProfile>);

} // namespace
} // namespace Zarn
