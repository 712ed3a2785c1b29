/*
 * Keeps a unit's lock state and passes each change to its HUD frame, if there is one. BeLocking
 * starts a timer that ends in BeLockedByMis; UnLocked cancels it, and also runs whenever the
 * player-destroyed message arrives.
 */
#include "game/battle/flight/weapons/missile_target.h"

#include "engine/scene/game_object.h"
#include "game/battle/hud/target_rect.h"
#include "game/battle/hud/target_rect_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"

namespace Zarn {

TargetRect* MissileTarget::Rect() const {
    // Null is an ordinary answer here, so callers test it and the lock state changes even with no
    // frame to show it.
    if (!UnitManager || !TargetRectMgr::Exist())
        return nullptr;
    return TargetRectMgr::Inst()->GetTargetRect(UnitManager->HashCode);
}

void MissileTarget::OnObjectCreated() {
    if (!UnitManager)
        UnitManager = GetGameObject().GetComponent<Zarn::UnitManager>();
    Messenger<>::AddListener(UnitActionBase::kPlayerDestroy, {this, &MissileTarget::UnLocked});
}

void MissileTarget::OnObjectDestroyed() {
    Messenger<>::RemoveListener(UnitActionBase::kPlayerDestroy, {this, &MissileTarget::UnLocked});
}

void MissileTarget::OnDisabled() {
    // Sent on every disable, not just on destruction.
    Messenger<MissileTarget*>::Broadcast(kMissileTargetManagerDestroy, this);
}

void MissileTarget::BeLocking(float distance, float time) {
    _lockState = LockState::Locking;
    Invoke("BeLockedByMis", time, [this] { BeLockedByMis(); });
    if (TargetRect* rect = Rect())
        rect->Locking(distance, time);
}

void MissileTarget::BeLockedByMis() {
    // Clears a timer still pending when the lock is completed by a direct call, so it can't fire a
    // second time.
    CancelInvoke();
    _lockState = LockState::Locked;
    if (TargetRect* rect = Rect())
        rect->Locked();
}

void MissileTarget::UnLocked() {
    CancelInvoke();
    _lockState = LockState::Unlocked;
    if (TargetRect* rect = Rect())
        rect->UnLock();
}

} // namespace Zarn
