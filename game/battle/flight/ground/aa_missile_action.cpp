/*
 * Sets up an AA missile site and provides the steps its control runs each frame: search, terrain
 * check, aim and launch. They work together through `target`, which SearchTarget sets and the
 * checks clear. A launch waits for the reload time drawn after the previous one, then sends a
 * guided missile off at an angle to the line of sight.
 */
#include "game/battle/flight/ground/aa_missile_action.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/ground/aa_missile_attr_cfg_data.h"
#include "game/battle/flight/ground/aa_missile_control.h"
#include "game/battle/flight/ground/aa_missile_hierarchy_keeper.h"
#include "game/battle/flight/ground/ground_unit_targeting.h"
#include "game/battle/flight/ground/virtual_barrel.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"

#include <cmath>

namespace Zarn {

void AAMissileAction::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    UnitActionBase::InitUnitAction(parameters, unitManager);
    auto* keeper = dynamic_cast<AAMissileHierarchyKeeper*>(Keeper.Get());
    // Stopping here leaves the control without its Action, and AAMissileControl then does nothing
    // each frame.
    if (keeper == nullptr)
        return; // not a missile site's template: the site is not set up
    _keeper = keeper;
    if (AAMissileControl* control = keeper->Control.Get())
        control->Action = this;
    VirtualBarrel = keeper->VirtualBarrel;
    if (const auto missile = RoomTable::Object<Zarn::MissileProperty>(parameters, CloudMsgKey::MissileProperty))
        _missileProperty = *missile;
    AIId = RoomTable::Read<std::int32_t>(parameters, CloudMsgKey::AIId);
    HP = UnitProperty ? UnitProperty->OriginalHP : 0.0f;
    InitUnitProperty(UnitProperty);
}

// Draws the first reload time. A property of another type gives a null `_aaMissileProperty`, and
// the default of 2 s applies.
void AAMissileAction::InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) {
    UnitActionBase::InitUnitProperty(unitProperty);
    _aaMissileProperty = std::dynamic_pointer_cast<Zarn::AAMissileProperty>(unitProperty);
    _coolingCycle = _aaMissileProperty ? _aaMissileProperty->GetRandomReloadSpd() : AAMissileAttr::kDefaultReload;
}

// The site's own position stands in when there is no barrel. The cast is needed because this
// method is const and Muzzle() is called on a non-const barrel.
engine::Vector3 AAMissileAction::MuzzlePosition() const {
    const Zarn::VirtualBarrel* barrel = VirtualBarrel.Get();
    return barrel ? const_cast<Zarn::VirtualBarrel*>(barrel)->Muzzle().GetPosition() : GetTransform().GetPosition();
}

bool AAMissileAction::HasObstacle(const engine::Transform* targetTrans) const {
    return GroundUnitTargeting::HasObstacle(GetTransform().GetPosition(), targetTrans, _missileProperty.LockDistance);
}

void AAMissileAction::CheckObstacleBetweenTarget() {
    if (HasObstacle(target.Get()))
        target = nullptr;
}

void AAMissileAction::SearchTarget() {
    target =
        GroundUnitTargeting::SearchNearestTarget(GetTransform().GetPosition(), Camp, _missileProperty.LockDistance);
}

// Turns toward the target's present position without a lead, as the missile is guided after
// launch. A target beyond lock distance is dropped, so that the next frame searches again.
void AAMissileAction::AimTarget() {
    const engine::Transform* aimed = target.Get();
    if (aimed == nullptr)
        return;
    if ((aimed->GetPosition() - MuzzlePosition()).SqrMagnitude() > _missileProperty.LockDistanceSqr) {
        target = nullptr;
        return;
    }
    if (Zarn::VirtualBarrel* barrel = VirtualBarrel.Get())
        barrel->AimAtTargetPos(aimed->GetPosition());
}

// Uses the same muzzle and squared distance as AimTarget, but leaves the target in place.
bool AAMissileAction::IsTargetInMissileRange() const {
    const engine::Transform* aimed = target.Get();
    return aimed != nullptr &&
           (aimed->GetPosition() - MuzzlePosition()).SqrMagnitude() <= _missileProperty.LockDistanceSqr;
}

// The reload runs on the game clock, so it also passes while there is no target. After a launch at
// 10 s with a drawn time of 2 s, the next is possible from 12 s on. The barrel's alignment is not
// tested, since MissileFire works out its own direction.
void AAMissileAction::FireToTarget() {
    if (!target)
        return;
    const auto now = static_cast<float>(engine::Time::GameTime());
    if (now >= _lastFireMissileTime + _coolingCycle && IsTargetInMissileRange()) {
        MissileFire();
        _lastFireMissileTime = now;
        _coolingCycle = _aaMissileProperty ? _aaMissileProperty->GetRandomReloadSpd() : AAMissileAttr::kDefaultReload;
    }
}

// Picks a random direction square to the line of sight and shifts the aim point that way by
// distance times the tangent of the fan angle. At 1000 units, 10 degrees shifts it about 176 units
// and 14 degrees about 249.
void AAMissileAction::MissileFire() {
    engine::Transform* aimed = target.Get();
    if (aimed == nullptr)
        return;
    engine::Random& random = engine::Random::Shared();
    const engine::Vector3 from = MuzzlePosition();
    const engine::Vector3 toTarget = aimed->GetPosition() - GetTransform().GetPosition();
    const float distance = toTarget.Magnitude();
    // A target at the site's very position has no direction, so forward is used rather than a
    // division by zero.
    const engine::Vector3 line = distance > 0.0f ? toTarget / distance : engine::Vector3::Forward();
    // The cross product vanishes when the line is vertical, hence the fallback below; normalizing
    // a zero vector would give no usable side.
    engine::Vector3 side = engine::Vector3::Cross(line, engine::Vector3::Up());
    if (side.SqrMagnitude() <= 1e-8f)
        side = engine::Vector3::Right(); // straight overhead: any side will do
    // Turning about the line keeps the vector square to it, so only the direction of the fan
    // changes, not its angle.
    side = (engine::Quaternion::AngleAxis(random.Range(0.0f, 360.0f), line) * side).Normalized();
    // The upper bound of the integer Range is exclusive, so the 1 added lets 14 degrees come up.
    const int degrees = random.Range(kMinFanDegrees, kMaxFanDegrees + 1);
    const float tilt = std::tan(static_cast<float>(degrees) * engine::Mathf::kDeg2Rad);
    const engine::Vector3 aimPoint = aimed->GetPosition() + side * distance * tilt;
    const engine::Vector3 look = aimPoint - from;
    // An aim point exactly at the muzzle gives no look direction; the site's own rotation is used
    // then.
    const engine::Quaternion rotation =
        look.SqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(look) : GetTransform().GetRotation();
    _lastMissileFireId = static_cast<std::int16_t>(_lastMissileFireId + 1);
    // The target may be a part deep inside a unit, so its UnitManager is looked up on the root
    // object.
    UnitManager* targetUnit = aimed->GetRoot().GetGameObject().GetComponent<UnitManager>();
    MissileFire_Base(_lastMissileFireId, Manager.Get(), _missileProperty, from, rotation, 0.0f, engine::Vector3(),
                     targetUnit, true);
}

} // namespace Zarn
