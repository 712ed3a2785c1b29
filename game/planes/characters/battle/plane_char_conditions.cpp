/*
 * Tests the state of one plane for each kind of condition. The tests read values and counters that
 * the plane already holds, and measure no distances themselves. Those that need the plane fetch it
 * through the reference on every call and fail when it is gone. Only the enemy ring test writes a
 * result besides its return value, the count that BasePlaneChar reads afterwards.
 */
#include "game/planes/characters/battle/plane_char_conditions.h"

#include "engine/scene/transform.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/flight/weapons/missile_target.h"
#include "game/battle/flight/weapons/target_locker_manager.h"
#include "game/battle/units/unit_manager.h"

#include <cmath>

namespace Zarn::PlaneChar {

bool PlaneFlightSpeedCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    if (plane == nullptr)
        return false;
    const float speed = plane->GetSpeed();
    return minFlightSpeed <= speed && speed <= maxFlightSpeed;
}

bool PlaneEnergyCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    return plane != nullptr && minEnergy <= plane->NowEnergy && plane->NowEnergy <= maxEnergy;
}

bool PlaneStateInClimbCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    // Level flight is exactly 90 degrees from up and does not count as climbing.
    return plane != nullptr && engine::Vector3::Angle(plane->GetTransform().Forward(), engine::Vector3::Up()) < 90.0f;
}

// 437.6 rounds to 438, has a remainder of 8 and gives 430. -437.6 rounds to -438, has a remainder
// of -8 and gives -430 + 10 = -420. An exact multiple such as -440 stays as it is.
float PlaneFlightHeightCon::HeightValue(float y) {
    const float h = std::nearbyint(y);
    const float r = std::fmod(h, 10.0f);
    return h - r + (r < 0.0f ? 10.0f : 0.0f);
}

bool PlaneFlightHeightCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    if (plane == nullptr)
        return false;
    const PlayerPlaneHierarchyKeeper* keeper = plane->PlaneKeeper();
    const engine::Transform& model = keeper != nullptr && keeper->Model ? *keeper->Model : plane->GetTransform();
    // The bounds apply to the stepped value: 409.4 becomes 400 and still meets a maximum of 400,
    // while 409.6 becomes 410 and does not.
    const float value = HeightValue(model.GetPosition().y);
    return minFlightHeight <= value && value <= maxFlightHeight;
}

bool PlaneEnemyInAreaCon::MeetTheConditions() {
    // Reset first, so that every failing exit leaves a count of 0 and not that of an earlier
    // update.
    MeetCnt = 0;
    const PlayerPlaneAction* plane = player.Get();
    if (plane == nullptr)
        return false;
    // Exact float comparison works because ConditionManager passes these same literals unchanged.
    // The 600 ring is chosen by its outer bound alone.
    if (maxDistance == 600.0f)
        MeetCnt = plane->EnemyCntDis600;
    else if (maxDistance == 1600.0f && minDistance == 600.0f)
        MeetCnt = plane->EnemyCntDis60021600;
    else if (maxDistance == 1600.0f && minDistance == 1000.0f)
        MeetCnt = plane->EnemyCntDis100021600;
    else if (maxDistance == 2000.0f && minDistance == 1.0f)
        MeetCnt = plane->EnemyCntDis022000;
    else
        return false;
    return MeetCnt > 0;
}

bool NotPlaneEnemyInAreaCon::MeetTheConditions() {
    // The bounds 0.1 and 1600 that "T_44" passes take this branch, where a missing plane counts as
    // not met.
    if (maxDistance == 1600.0f && minDistance <= 1.0f) {
        const PlayerPlaneAction* plane = player.Get();
        return plane != nullptr && plane->EnemyCntDisIn1600 == 0;
    }
    return true;
}

bool LockGroundOrSeaTargetCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    const TargetLockerManager* locker = plane != nullptr ? plane->TargetLockerManager() : nullptr;
    if (locker == nullptr)
        return false;
    for (const auto& target : locker->GetTargets()) {
        // A lock may have no target or no unit behind it; such entries are skipped and the search
        // goes on.
        const UnitManager* unit = target ? target->UnitManager.Get() : nullptr;
        if (unit == nullptr)
            continue;
        const SpecificType kind = unit->SpecificType;
        if (kind == SpecificType::AAGun || kind == SpecificType::AAMissile || kind == SpecificType::RadarUnit)
            return true;
    }
    return false;
}

bool AttackedByGroundOrSeaCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    return plane != nullptr && plane->CurDamagedByGroundOrSea;
}

FriendPlaneInCharAreaCon::FriendPlaneInCharAreaCon(PlayerPlaneAction* player, float area)
    : BasePlaneCharCondition(player), CharArea(area) {
    // The test itself adds no planes, so the own plane must be listed from the start for
    // OnAffecting to find a receiver.
    MeetConditionsPlayers.emplace_back(player);
}

// Puts the own plane back after clearing, since nothing else would list it again.
void FriendPlaneInCharAreaCon::ClearMeetConditionsPlayers() {
    MeetConditionsPlayers.clear();
    MeetConditionsPlayers.push_back(player);
}

bool LockedByOtherMissileCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    return plane != nullptr && plane->LockedByOtherMissile();
}

bool UseMissileIdCon::MeetTheConditions() {
    const PlayerPlaneAction* plane = player.Get();
    return plane != nullptr && plane->MissileProperty.WeaponName == needMissileCode;
}

} // namespace Zarn::PlaneChar
