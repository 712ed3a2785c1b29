// The owned avatars: the user profile keeps the server's text, which the new-avatar marks compare
// with the seen copy, and the avatar profile reads it.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/social/profile/avatar_profile.h"

namespace Zarn {
namespace {

void LoadOwnAvatar(const engine::Value& value) {
    const std::optional<std::string> text = UserProfileRoutes::TextOf(value);
    UserProfile::Inst().KeepOwnAvatar(text.value_or(""));
    ProfileMgr::Get<AvatarProfile>()->LoadProfile(text);
}

const UserProfileRoute kOwnAvatar("OwnAvatar", &LoadOwnAvatar);

} // namespace
} // namespace Zarn
