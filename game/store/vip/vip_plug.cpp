// The reply key of the VIP status: its end in server Unix seconds.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/store/vip/vip_profile.h"

namespace Zarn {
namespace {

void LoadVip(const engine::Value& value) {
    ProfileMgr::Get<VipProfile>()->LoadProfile(value.IsNumber() ? static_cast<std::int64_t>(value.ToDouble()) : 0);
}

const UserProfileRoute kVip("Vip", &LoadVip);

} // namespace
} // namespace Zarn
