// The reply keys of the player's equipment and raw materials.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/raw_mat_profile.h"

namespace Zarn {
namespace {

// The equipment records replace their lists whole; a null value is an empty record.
void LoadEquipment(const engine::Value& value) {
    ProfileMgr::EquipProfile()->LoadActiveEquipmentsRecord(UserProfileRoutes::TextOf(value).value_or(""));
}

void LoadSpareEquipment(const engine::Value& value) {
    ProfileMgr::EquipProfile()->LoadSpareSlotRecord(UserProfileRoutes::TextOf(value).value_or(""));
}

const UserProfileRoute kRawMat("RawMat", &UserProfileRoutes::LoadJson<RawMatProfile>);
const UserProfileRoute kEquipment("Equipment", &LoadEquipment);
const UserProfileRoute kSpareEquipment("SpareEquipment", &LoadSpareEquipment);

} // namespace
} // namespace Zarn
