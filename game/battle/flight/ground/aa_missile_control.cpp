/*
 * Drives one missile site per frame, either searching for a target or aiming and firing at the one
 * it has.
 */
#include "game/battle/flight/ground/aa_missile_control.h"

#include "engine/scene/time.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/ground/aa_missile_action.h"

namespace Zarn {

void AAMissileControl::OnFrame() {
    AAMissileAction* action = Action.Get();
    if (action == nullptr || EnterAnimMgr::IsPlayingNow() || !action->IsAlive())
        return;
    const auto now = static_cast<float>(engine::Time::GameTime());
    if (now - _lastCheckTime > kCheckSeconds) {
        action->CheckObstacleBetweenTarget();
        _lastCheckTime = now;
    }
    if (!action->target) {
        // A target found now is first aimed at in the next frame.
        action->SearchTarget();
        return;
    }
    // AimTarget may drop the target; FireToTarget then returns at once.
    action->AimTarget();
    action->FireToTarget();
}

} // namespace Zarn
