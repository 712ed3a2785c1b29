/*
 * Shows a plane from reported data: position changes become a speed, and fire records become local
 * shots and missiles. CannonFire only stores the state of the trigger, and OnFrame then produces
 * the shots at the cannon's own spacing. MissileFire launches at once. Smoke is borrowed from a
 * pool when hit points run low and goes back when they recover or the plane dies.
 */
#include "game/battle/flight/ai/mirror_plane_action.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/plane_smoke_control.h"
#include "game/battle/effects/plane_smoke_pool.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/tutorial/battle/tutorial_controller.h"

#include <cmath>

namespace Zarn {

float MirrorPlaneAction::GetSpeed() const {
    // Below 0.01 the measurement counts as no movement, so a plane that has not been measured yet
    // reports its normal speed instead of 0.
    return std::fabs(_nowSpeed) >= 0.01f ? _nowSpeed : PlaneProperty.NormalSpeed;
}

void MirrorPlaneAction::OnFrame() {
    const float now = static_cast<float>(engine::Time::GameTime());
    if (now - _lastMeasureSpeedTime > MeasureSpeedInterval) {
        _lastMeasureSpeedTime = now;
        const engine::Vector3 position = GetTransform().GetPosition();
        const float moved = engine::Vector3::Distance(_lastPosition, position);
        // A plane that moved 12 since the last sample gets 12 / 0.1 = 120.
        _lastPosition = position;
        // The nominal interval, not the time that passed: the synchronised steps come at it.
        _nowSpeed = TutorialController::Exist() ? kTutorialSpeed : moved / MeasureSpeedInterval;
    }
    if (!_isRemoteCannonPressed)
        return;
    if (_cannonContinueTime > _cannonLeftTime) {
        _isRemoteCannonPressed = false;
        return;
    }
    if (now - _lastCannonLanchTime > CannonProperty.SparkInterval) {
        _lastCannonLanchTime = now;
        // Each shot of a burst carries the same id, the one its press record brought.
        CannonFire_Base(*this, CannonProperty, GetTransform().GetPosition(), GetTransform().GetRotation(),
                        LastCannonFireId, false);
        _cannonContinueTime += engine::Time::DeltaTime();
    }
}

void MirrorPlaneAction::CannonFire(const CannonFireData& data) {
    _isRemoteCannonPressed = data.IsCannonPressed == 1;
    if (_isRemoteCannonPressed) {
        // A press older than the last burst restarts nothing.
        if (data.FireId < LastCannonFireId)
            return;
        // An equal id passes the check above, so a repeated press record restarts the time of its
        // burst.
        LastCannonFireId = data.FireId;
    }
    _cannonContinueTime = 0.0f;
    _cannonLeftTime = data.CannonLeftTime;
}

void MirrorPlaneAction::MissileFire(const MissileFireData& data) {
    LastMissileFireId = data.FireId;
    UnitManager* target = nullptr;
    if (data.TargetHashCode != 0 && BattlefieldUnitsMgr::Exist()) {
        target = BattlefieldUnitsMgr::Inst()->GetUnitManager(data.TargetHashCode);
        // A target that died before the record arrived is dropped; the missile is still launched,
        // but without a target.
        if (target != nullptr && (!target->Action || !target->Action->IsAlive()))
            target = nullptr;
    }
    // From the plane itself, not a pylon: the record's side is not shown. Every client that
    // shows the missile reports its hit; the room counts it once.
    MissileFire_Base(LastMissileFireId, Manager.Get(), MissileProperty, GetTransform().GetPosition(),
                     GetTransform().GetRotation(), 0.0f, engine::Vector3(), target, true);
}

void MirrorPlaneAction::UpdateUnitData(const engine::ByteDict& data) {
    PlaneActionBase::UpdateUnitData(data);
    // The base has handled the record first, so these tests see its result. At exactly 30 nothing
    // changes: 29 starts the smoke, 30 keeps whatever is there, and 31 removes it.
    if (HP < static_cast<float>(SmokeThresholdHP) && !_planeSmokeControl)
        ShowPlaneSmoke();
    else if (HP > static_cast<float>(SmokeThresholdHP))
        HidePlaneSmoke();
}

void MirrorPlaneAction::ShowPlaneSmoke() {
    const UnitHierarchyKeeper* keeper = Keeper.Get();
    engine::Transform* model = keeper != nullptr ? keeper->Model.Get() : nullptr;
    // Without a model there is nothing to follow. _planeSmokeControl stays empty, so the next
    // update with low hit points tries again.
    if (model == nullptr)
        return;
    PlaneSmokeControl* smoke = PlaneSmokePool::CreatePooled(model->GetPosition(), engine::Quaternion::Identity());
    if (smoke == nullptr)
        return;
    smoke->Follow(model);
    _planeSmokeControl = smoke;
}

void MirrorPlaneAction::HidePlaneSmoke() {
    PlaneSmokeControl* smoke = _planeSmokeControl.Get();
    if (smoke == nullptr)
        return;
    // The reference is cleared and the smoke detached before it goes back, so the plane keeps no
    // hold on an object the pool can hand out again.
    _planeSmokeControl = nullptr;
    smoke->Follow(nullptr);
    PlaneSmokePool::DestroyPooled(*smoke);
}

void MirrorPlaneAction::Die() {
    PlaneActionBase::Die();
    // Ending the press here stops OnFrame from firing the rest of a burst for a dead plane.
    _isRemoteCannonPressed = false;
    _cannonContinueTime = 0.0f;
    HidePlaneSmoke();
}

} // namespace Zarn
