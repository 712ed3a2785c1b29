#include "game/data/profiles/user_profile.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/planes/weapons/weapon_profile.h"

// Snapshots of the player's weapons and premiums.
namespace Zarn {

void UserProfile::TakeSnapshot() {
    ProfileMgr::WeaponProfile()->TakeSnapshot();
    ProfileMgr::PremiumsProfile()->TakeSnapshoot();
}

} // namespace Zarn
