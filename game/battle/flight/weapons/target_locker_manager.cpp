/*
 * Decides whether the plane's chosen target can be locked and drives the locker with that answer.
 * OnFrame hands the target to TargetLocker::SearchTargets, which calls back into Canlock and
 * GetDistance here. The search does not run until SetPara has supplied the plane action, the range
 * and the lock time. A destroy message from a missile target goes on to the locker, so that its
 * lists drop the entry.
 */
#include "game/battle/flight/weapons/target_locker_manager.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/weapons/missile_target.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/pools/explosion_particles_control.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/layer_mgr.h"

#include "engine/render/camera.h"

#include <limits>

namespace Zarn {

namespace {

const engine::Transform& ModelOf(const UnitManager& unit) {
    const UnitHierarchyKeeper* keeper = unit.Keeper.Get();
    if (keeper != nullptr && keeper->Model)
        return *keeper->Model;
    return unit.GetTransform();
}

// GetTargets returns a reference, so it needs a list that outlives the call even when there is no
// locker.
const std::vector<engine::Ref<MissileTarget>>& NoTargets() {
    static const std::vector<engine::Ref<MissileTarget>> none;
    return none;
}

} // namespace

// The plane action is not copied either, so OnFrame stays idle on a copy until SetPara.
TargetLockerManager::TargetLockerManager(const TargetLockerManager& other)
    : engine::Component(other), UnitManager(other.UnitManager), _enableLocker(other._enableLocker),
      _lockDistance(other._lockDistance) {}

TargetLockerManager::~TargetLockerManager() = default;

void TargetLockerManager::OnObjectCreated() {
    if (!UnitManager)
        UnitManager = GetGameObject().GetComponent<Zarn::UnitManager>();
    Messenger<MissileTarget*>::AddListener(MissileTarget::kMissileTargetManagerDestroy,
                                           {this, &TargetLockerManager::OnMissileTargetManagerDestroy});
}

void TargetLockerManager::OnObjectDestroyed() {
    // Names the same message, object and method as the registration in OnObjectCreated; a listener
    // left behind would refer to a destroyed component.
    Messenger<MissileTarget*>::RemoveListener(MissileTarget::kMissileTargetManagerDestroy,
                                              {this, &TargetLockerManager::OnMissileTargetManagerDestroy});
}

void TargetLockerManager::SetPara(PlayerPlaneAction& playerPlaneAction, const MissileProperty& airMissileProperty) {
    _playerPlaneAction = playerPlaneAction;
    _lockDistance = airMissileProperty.LockDistance;
    // A later set-up reuses the locker, so targets already locked or locking stay in its lists.
    if (!_targetLocker)
        _targetLocker = std::make_unique<TargetLocker>(*this, airMissileProperty.LockTime);
    else
        _targetLocker->SetPara(*this, airMissileProperty.LockTime);
}

void TargetLockerManager::OnEnableLocker(bool val) {
    _enableLocker = val;
    // OnFrame stops searching once the locker is off, so the locks have to be released here.
    if (!val && _targetLocker)
        _targetLocker->AllUnlock();
}

const std::vector<engine::Ref<MissileTarget>>& TargetLockerManager::GetTargets() const {
    return _targetLocker ? _targetLocker->GetTargets() : NoTargets();
}

UnitManager* TargetLockerManager::FirstLockedUnit() const {
    const auto& targets = GetTargets();
    return targets.empty() || !targets.front() ? nullptr : targets.front()->UnitManager.Get();
}

void TargetLockerManager::OnMissileTargetManagerDestroy(MissileTarget* missileTarget) {
    if (missileTarget != nullptr && _targetLocker)
        _targetLocker->NotifyDestroy(*missileTarget);
}

void TargetLockerManager::OnFrame() {
    if (_enableLocker && _targetLocker && _playerPlaneAction)
        _targetLocker->SearchTargets(_playerPlaneAction->MissileGlobalTarget.Get());
}

const engine::Transform& TargetLockerManager::OwnModel() const {
    return UnitManager ? ModelOf(*UnitManager) : GetTransform();
}

float TargetLockerManager::GetDistance(const Zarn::UnitManager* unit) const {
    if (unit == nullptr)
        return std::numeric_limits<float>::max();
    return (ModelOf(*unit).GetPosition() - OwnModel().GetPosition()).Magnitude();
}

bool TargetLockerManager::Canlock(const MissileTarget* tgt) const {
    if (tgt == nullptr || !tgt->UnitManager)
        return false;
    const Zarn::UnitManager& unit = *tgt->UnitManager;
    if (!unit.Action || !unit.Action->IsAlive())
        return false;
    const engine::Transform& own = OwnModel();
    const engine::Vector3 target = ModelOf(unit).GetPosition();
    const engine::Vector3 toTarget = target - own.GetPosition();
    const float d = toTarget.Magnitude();
    // A range of 1000 with InterferMLockRng 0.2 shrinks to 800, and a target at exactly 800 is
    // refused. The negated test also refuses a distance that is not a number.
    if (!(d < _lockDistance * (1.0f - tgt->InterferMLockRng)))
        return false;
    const engine::Camera* camera = ExplosionParticlesControl::GetCamera();
    const float fieldOfView = camera != nullptr ? camera->fieldOfView : 60.0f;
    // The angle off the nose is held against the full field of view: with the fallback of 60, a
    // target 50 degrees to one side passes.
    if (!(engine::Vector3::Angle(toTarget, own.Forward()) < fieldOfView))
        return false;
    // Matters for a field of view above 90 degrees; below that the angle test already rules out
    // targets behind.
    if (!(own.InverseTransformPoint(target).z > 0.0f))
        return false;
    // The ray ends at distance d, so terrain beyond the target does not block the lock.
    return !engine::PhysicsWorld::Main().Raycast(own.GetPosition(), toTarget.Normalized(), nullptr, d,
                                                 LayerMgr::LayerMask_Terrain());
}

} // namespace Zarn
