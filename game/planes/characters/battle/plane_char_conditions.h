#pragma once

#include "game/planes/characters/battle/base_plane_char_condition.h"

#include <cstdint>
#include <string>

// The concrete character conditions: each is a few lines over the plane's state, so they share a
// file. `ConditionManager` maps the table's condition ids to them with their parameters.
namespace Zarn::PlaneChar {

/// The plane's speed lies within the bounds (both inclusive).
class PlaneFlightSpeedCon : public BasePlaneCharCondition {
public:
    PlaneFlightSpeedCon(PlayerPlaneAction* player, float min, float max)
        : BasePlaneCharCondition(player), minFlightSpeed(min), maxFlightSpeed(max) {}
    bool MeetTheConditions() override;

private:
    float minFlightSpeed;
    float maxFlightSpeed;
};

/// The plane's energy lies within the bounds (both inclusive).
class PlaneEnergyCon : public BasePlaneCharCondition {
public:
    PlaneEnergyCon(PlayerPlaneAction* player, float min, float max)
        : BasePlaneCharCondition(player), minEnergy(min), maxEnergy(max) {}
    bool MeetTheConditions() override;

private:
    float minEnergy;
    float maxEnergy;
};

/// The nose points above the horizon.
class PlaneStateInClimbCon : public BasePlaneCharCondition {
public:
    using BasePlaneCharCondition::BasePlaneCharCondition;
    bool MeetTheConditions() override;
};

/// The plane's height, in steps of 10, lies within the bounds (both inclusive).
class PlaneFlightHeightCon : public BasePlaneCharCondition {
public:
    PlaneFlightHeightCon(PlayerPlaneAction* player, float min, float max)
        : BasePlaneCharCondition(player), minFlightHeight(min), maxFlightHeight(max) {}
    bool MeetTheConditions() override;
    /// The model's height rounded (halves to even) and brought to a multiple of 10: positive
    /// heights are cut down, negative ones go to the multiple above their truncation.
    static float HeightValue(float y);

private:
    float minFlightHeight;
    float maxFlightHeight;
};

/// Enemies are inside a ring around the plane; `MeetCnt` is how many. Only the rings that the
/// plane counts each frame can be met.
class PlaneEnemyInAreaCon : public BasePlaneCharCondition {
public:
    PlaneEnemyInAreaCon(PlayerPlaneAction* player, float min, float max)
        : BasePlaneCharCondition(player), minDistance(min), maxDistance(max) {}
    bool MeetTheConditions() override;

private:
    float minDistance;
    float maxDistance;
};

/// No enemy within 1600; any ring other than the one up to 1600 is always met.
class NotPlaneEnemyInAreaCon : public BasePlaneCharCondition {
public:
    NotPlaneEnemyInAreaCon(PlayerPlaneAction* player, float min, float max)
        : BasePlaneCharCondition(player), minDistance(min), maxDistance(max) {}
    bool MeetTheConditions() override;

private:
    float minDistance;
    float maxDistance;
};

/// One of the plane's missile locks is on an AA gun, an AA missile site or a radar.
class LockGroundOrSeaTargetCon : public BasePlaneCharCondition {
public:
    using BasePlaneCharCondition::BasePlaneCharCondition;
    bool MeetTheConditions() override;
};

/// A ground or sea unit's hit is being handled on the plane.
class AttackedByGroundOrSeaCon : public BasePlaneCharCondition {
public:
    using BasePlaneCharCondition::BasePlaneCharCondition;
    bool MeetTheConditions() override;
};

/// Always met; the own plane is the one plane in its area that receives the character.
class FriendPlaneInCharAreaCon : public BasePlaneCharCondition {
public:
    FriendPlaneInCharAreaCon(PlayerPlaneAction* player, float area);
    bool MeetTheConditions() override { return true; }
    void ClearMeetConditionsPlayers() override;

private:
    float CharArea;
};

/// An enemy missile is locked on the plane.
class LockedByOtherMissileCon : public BasePlaneCharCondition {
public:
    using BasePlaneCharCondition::BasePlaneCharCondition;
    bool MeetTheConditions() override;
};

/// The plane carries the named missile ("M" and the missile id).
class UseMissileIdCon : public BasePlaneCharCondition {
public:
    UseMissileIdCon(PlayerPlaneAction* player, std::string missileCode)
        : BasePlaneCharCondition(player), needMissileCode(std::move(missileCode)) {}
    bool MeetTheConditions() override;

private:
    std::string needMissileCode;
};

/// Never met.
class OtherPlaneIDEqualMeCon : public BasePlaneCharCondition {
public:
    using BasePlaneCharCondition::BasePlaneCharCondition;
    bool MeetTheConditions() override { return false; }
};

} // namespace Zarn::PlaneChar
