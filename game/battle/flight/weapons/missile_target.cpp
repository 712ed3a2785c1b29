#include "game/battle/flight/weapons/missile_target.h"

#include "engine/scene/game_object.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"

namespace Zarn {

void MissileTarget::OnObjectCreated() {
    if (!UnitManager)
        UnitManager = GetGameObject().GetComponent<Zarn::UnitManager>();
    Messenger<>::AddListener(UnitActionBase::kPlayerDestroy, {this, &MissileTarget::UnLocked});
}

void MissileTarget::OnObjectDestroyed() {
    Messenger<>::RemoveListener(UnitActionBase::kPlayerDestroy, {this, &MissileTarget::UnLocked});
}

void MissileTarget::OnDisabled() {
    Messenger<MissileTarget*>::Broadcast(kMissileTargetManagerDestroy, this);
}

void MissileTarget::BeLocking(float distance, float time) {
    _lockState = LockState::Locking;
    Invoke("BeLockedByMis", time, [this] { BeLockedByMis(); });
    // PENDING(battle/hud): the unit's target rectangle shows Locking (distance, time)
    (void)distance;
}

void MissileTarget::BeLockedByMis() {
    CancelInvoke();
    _lockState = LockState::Locked;
    // PENDING(battle/hud): the unit's target rectangle shows Locked
}

void MissileTarget::UnLocked() {
    CancelInvoke();
    _lockState = LockState::Unlocked;
    // PENDING(battle/hud): the unit's target rectangle shows UnLock
}

} // namespace Zarn
