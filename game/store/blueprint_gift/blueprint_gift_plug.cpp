// The reply key of the blueprint gift.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/store/blueprint_gift/blueprint_gift_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kBlueprintGift("BlueprintGift", &UserProfileRoutes::LoadJson<BlueprintGiftProfile>);

} // namespace
} // namespace Zarn
