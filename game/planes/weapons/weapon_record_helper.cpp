/*
 * Forwards each static call to the weapon profile that `ProfileMgr` hands out, keeping no state of
 * its own. The profile is fetched anew on every call, so no pointer to it is held between calls.
 */
#include "game/planes/weapons/weapon_record_helper.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/planes/weapons/weapon_profile.h"

namespace Zarn {

void WeaponRecordHelper::LoadWeapon(const std::optional<std::string>& json) {
    ProfileMgr::WeaponProfile()->LoadProfile(json);
}

void WeaponRecordHelper::ClearWeapon() {
    ProfileMgr::WeaponProfile()->ClearWeapon();
}

void WeaponRecordHelper::TakeSnapshot() {
    ProfileMgr::WeaponProfile()->TakeSnapshot();
}

std::int32_t WeaponRecordHelper::GetAmountLeft(const std::string& code) {
    return ProfileMgr::WeaponProfile()->GetAmountLeft(code);
}

std::int32_t WeaponRecordHelper::GetWeaponNumber(WeaponType type) {
    return ProfileMgr::WeaponProfile()->GetWeaponNumber(type);
}

bool WeaponRecordHelper::IsWeaponActive(const std::string& code) {
    return ProfileMgr::WeaponProfile()->IsWeaponActive(code);
}

// Each slot is handled on its own, so a cannon that has run out does not affect the chosen
// missile.
void WeaponRecordHelper::LoadLocalActiveWeapon() {
    const auto profile = ProfileMgr::WeaponProfile();
    profile->LoadLocalActiveWeapon(WeaponType::Cannon);
    profile->LoadLocalActiveWeapon(WeaponType::Missile);
}

void WeaponRecordHelper::PurchaseWeapon(const std::string& code) {
    // One pack and no success callback: the caller gets no word of the outcome from this call.
    ProfileMgr::WeaponProfile()->PurchaseWeapon(code, 1, nullptr);
}

} // namespace Zarn
