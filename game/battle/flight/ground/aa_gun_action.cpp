/*
 * Sets up an AA gun from its spawn parameters and provides the steps of its fight: look for a
 * target, check the line to it, aim, fire, and throw tracers. The steps share `target`,
 * `_aimAtTarget` and the heat timer, so AimTarget has to run before FireToTarget, which fires only
 * on the aim result it finds. Tracers keep their own target and timer and go on without a real
 * target.
 */
#include "game/battle/flight/ground/aa_gun_action.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/ground/aa_gun_control.h"
#include "game/battle/flight/ground/aa_gun_hierarchy_keeper.h"
#include "game/battle/flight/ground/ground_unit_targeting.h"
#include "game/battle/flight/ground/virtual_barrel.h"
#include "game/battle/flight/plane_action_base.h"
#include "game/battle/flight/weapons/fake_bullet.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

// Without a gun keeper the method stops early, so the cannon, AI id, tracer settings and control
// link below keep their defaults.
void AAGunAction::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    UnitActionBase::InitUnitAction(parameters, unitManager);
    auto* keeper = dynamic_cast<AAGunHierarchyKeeper*>(Keeper.Get());
    if (keeper == nullptr)
        return; // not a gun's template: the gun is not set up
    _keeper = keeper;
    VirtualBarrel = keeper->VirtualBarrel;
    if (const auto cannon = RoomTable::Object<Zarn::CannonProperty>(parameters, CloudMsgKey::CannonProperty))
        CannonProperty = *cannon;
    const auto app = CfgDataCollection::GetAppCfgData();
    _displayFakeBullet = app->DisplayFakeBullet();
    // Kept squared, so that TrySpawnFakeBullet can compare it with a squared distance: a
    // configured range of 300 is stored as 90000.
    _fakeBulletRange = static_cast<float>(app->FakeBulletRange()) * static_cast<float>(app->FakeBulletRange());
    AIId = RoomTable::Read<std::int32_t>(parameters, CloudMsgKey::AIId);
    InitUnitProperty(UnitProperty);
    HP = UnitProperty ? UnitProperty->OriginalHP : 0.0f;
    if (AAGunControl* control = keeper->Control.Get())
        control->Action = this;
    // The gun starts in its pause, with the length that InitUnitProperty has just put into
    // `_coolingCycle`.
    _isCooling = true;
}

// A property of another type leaves AAGunProperty null and the pause at 0, so the first burst may
// then begin as soon as there is a target.
void AAGunAction::InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) {
    UnitActionBase::InitUnitProperty(unitProperty);
    AAGunProperty = std::dynamic_pointer_cast<Zarn::AAGunProperty>(unitProperty);
    _coolingCycle = AAGunProperty ? AAGunProperty->GetCcoolingCycle() : 0.0f;
}

bool AAGunAction::HasObstacle(const engine::Transform* targetTrans) const {
    return GroundUnitTargeting::HasObstacle(GetTransform().GetPosition(), targetTrans, CannonProperty.Distance);
}

engine::Transform* AAGunAction::SearchNearestTarget() const {
    return GroundUnitTargeting::SearchNearestTarget(GetTransform().GetPosition(), Camp, CannonProperty.Distance);
}

// Drops a target that terrain hides. The tracer target is compared before `target` is cleared,
// because the comparison needs the old value. A tracer target that differs from the real one gets
// its own terrain check.
void AAGunAction::CheckObstacleBetweenTarget() {
    if (HasObstacle(target.Get())) {
        _aimAtTarget = false;
        if (_fakeBulletTarget.Get() == target.Get())
            _fakeBulletTarget = nullptr;
        target = nullptr;
    }
    if (_fakeBulletTarget && _fakeBulletTarget.Get() != target.Get() && HasObstacle(_fakeBulletTarget.Get()))
        _fakeBulletTarget = nullptr;
}

void AAGunAction::AimTarget() {
    engine::Transform* aimed = target.Get();
    if (aimed == nullptr)
        return;
    // On a change of target the last position restarts at the new target's own. Otherwise the gap
    // between two planes would be read as one frame of movement and throw the lead point far off.
    if (aimed != _preTarget.Get()) {
        _preTarget = aimed;
        _preTargetPos = aimed->GetPosition();
    }
    Zarn::VirtualBarrel* barrel = VirtualBarrel.Get();
    const engine::Vector3 muzzle = barrel ? barrel->Muzzle().GetPosition() : GetTransform().GetPosition();
    const engine::Vector3 aim = aimed->GetPosition();
    // Range is measured from the muzzle here, while HasObstacle and SearchNearestTarget measure
    // from the gun's own position.
    if ((aim - muzzle).SqrMagnitude() > CannonProperty.DistanceSqr) {
        _aimAtTarget = false;
        target = nullptr;
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // The lead is a single estimate based on the present distance. At 500 units and a bullet speed
    // of 250 the flight takes 2 s; a target that moved 1 unit in 0.02 s flies at 50 per second, so
    // the gun aims 100 units ahead. A speed or frame time of zero gives no lead, which also avoids
    // dividing by zero.
    const float flight = CannonProperty.Speed > 0.0f ? (aim - muzzle).Magnitude() / CannonProperty.Speed : 0.0f;
    const engine::Vector3 lead = dt > 0.0f ? aim + (aim - _preTargetPos) / dt * flight : aim;
    // A gun without a barrel has nothing to turn and counts as aimed.
    _aimAtTarget = barrel == nullptr || barrel->AimAtTargetPos(lead);
    _preTargetPos = aimed->GetPosition();
    // Tracers follow the real target while there is one in range.
    _fakeBulletTarget = aimed;
}

// One timer, `_coolingCycle`, counts down both phases, and `_isCooling` tells which one is
// running. With a pause of 3 s and a HotTime of 1 s, the gun waits 3 s, may fire for 1 s, then
// draws a new pause. Without a target the timer stands still. During a burst it runs on even if
// the barrel is not yet aimed, so slow turning costs shots.
void AAGunAction::FireToTarget() {
    if (!target)
        return;
    const float dt = engine::Time::DeltaTime();
    if (_isCooling) {
        if (_coolingCycle > 0.0f) {
            _coolingCycle -= dt;
        } else {
            // The end of the pause falls through to the shot test below, so the first shot may
            // leave in this same frame.
            _isCooling = false;
            _coolingCycle = CannonProperty.HotTime;
        }
    } else {
        if (_coolingCycle > 0.0f) {
            _coolingCycle -= dt;
        } else {
            _isCooling = true;
            _coolingCycle = AAGunProperty ? AAGunProperty->GetCcoolingCycle() : 0.0f;
        }
    }
    if (_isCooling)
        return;
    const auto now = static_cast<float>(engine::Time::GameTime());
    // SparkInterval spaces the shots within a burst; at most one is fired per call, however long
    // the frame was.
    if (now >= _lastFireCannonTime + CannonProperty.SparkInterval && _aimAtTarget) {
        CannonFire();
        _lastFireCannonTime = now;
    }
}

// The id is raised before the shot, so the first shot carries 1. Without a barrel the gun's own
// transform serves as the muzzle.
void AAGunAction::CannonFire() {
    ++_lastCannonFireId;
    Zarn::VirtualBarrel* barrel = VirtualBarrel.Get();
    engine::Transform& muzzle = barrel ? barrel->Muzzle() : GetTransform();
    PlaneActionBase::CannonFire_Base(*this, CannonProperty, muzzle.GetPosition(), muzzle.GetRotation(),
                                     _lastCannonFireId, true);
}

void AAGunAction::TrySpawnFakeBullet() {
    const auto now = static_cast<float>(engine::Time::GameTime());
    if (!_displayFakeBullet || now <= _nextSpawnFakeBulletTime)
        return;
    const auto app = CfgDataCollection::GetAppCfgData();
    engine::Random& random = engine::Random::Shared();
    // The next time is drawn before the target search, so a search that finds nobody also waits
    // for the interval instead of repeating every frame.
    _nextSpawnFakeBulletTime = now + random.Range(app->FakeBulletMinItv(), app->FakeBulletMaxItv());
    if (!_fakeBulletTarget)
        _fakeBulletTarget = SearchNearestTarget();
    const engine::Transform* tracerTarget = _fakeBulletTarget.Get();
    const engine::Vector3 from = GetTransform().GetPosition();
    if (tracerTarget != nullptr && (tracerTarget->GetPosition() - from).SqrMagnitude() < _fakeBulletRange) {
        // The tracer is sent to a random point around the target, at a distance set by
        // FakeBulletRandomArea.
        FakeBullet::Spawn(CannonProperty.WeaponName, from,
                          tracerTarget->GetPosition() +
                              random.OnUnitSphere() * static_cast<float>(app->FakeBulletRandomArea()));
        return;
    }
    // Forgetting a target beyond display range makes the next try search for the nearest one
    // again.
    _fakeBulletTarget = nullptr;
}

} // namespace Zarn
