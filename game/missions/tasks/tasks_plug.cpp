// The reply keys of the daily task slots and the achievements.
#include "game/data/profiles/user_profile_routes.h"
#include "game/missions/tasks/achievement_profile.h"
#include "game/missions/tasks/common_task_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kCommonTask("CommonTask", &UserProfileRoutes::LoadJson<CommonTaskProfile>);
const UserProfileRoute kAchievements("Achievements", &UserProfileRoutes::LoadJson<AchievementProfile>);

} // namespace
} // namespace Zarn
