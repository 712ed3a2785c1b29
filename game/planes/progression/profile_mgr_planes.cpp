/*
 * Gives ProfileMgr a named getter for each profile that concerns planes, every one a plain forward
 * to Get with the profile's class. The getters hold no state and add no checks, so how a profile
 * is found or created is decided by Get alone.
 */
#include "game/data/profiles/profile_mgr.h"

#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/raw_mat_profile.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/parts_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/planes/weapons/weapon_profile.h"

// The shortcuts to the planes' profiles.
namespace Zarn {

std::shared_ptr<BlueprintProfile> ProfileMgr::BlueprintProfile() {
    // Inside a member of ProfileMgr the method's name hides the class of the same name, so the
    // template argument needs the Zarn:: prefix, here and in the getters below. The return type
    // stands before the class scope begins and works without it.
    return Get<Zarn::BlueprintProfile>();
}

std::shared_ptr<PartsProfile> ProfileMgr::PartsProfile() {
    return Get<Zarn::PartsProfile>();
}

std::shared_ptr<PlaneLevelProfile> ProfileMgr::PlaneLevelProfile() {
    return Get<Zarn::PlaneLevelProfile>();
}

std::shared_ptr<PlaneProfile> ProfileMgr::PlaneProfile() {
    return Get<Zarn::PlaneProfile>();
}

std::shared_ptr<PremiumsProfile> ProfileMgr::PremiumsProfile() {
    return Get<Zarn::PremiumsProfile>();
}

std::shared_ptr<WeaponProfile> ProfileMgr::WeaponProfile() {
    return Get<Zarn::WeaponProfile>();
}

std::shared_ptr<EquipProfile> ProfileMgr::EquipProfile() {
    return Get<Zarn::EquipProfile>();
}

std::shared_ptr<PlaneCharacterProfile> ProfileMgr::PlaneCharacterProfile() {
    return Get<Zarn::PlaneCharacterProfile>();
}

std::shared_ptr<RawMatProfile> ProfileMgr::RawMatProfile() {
    return Get<Zarn::RawMatProfile>();
}

std::shared_ptr<TechProfile> ProfileMgr::TechProfile() {
    return Get<Zarn::TechProfile>();
}

} // namespace Zarn
