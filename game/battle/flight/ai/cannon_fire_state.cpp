#include "game/battle/flight/ai/cannon_fire_state.h"

#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

void CannonFireState::AIEnter(AIEntity& entity) {
    const float now = AIUtilities::Now();
    isDoingCannonFire = false;
    lastCannonFireTime = now;
    entity.lastEnterStateTime = now;
    AIPlaneAction* plane = entity.aiPlaneAction.Get();
    if (plane == nullptr)
        return;
    if (AIUtilities::CanFireMissile(entity)) {
        entity.lastFireMissileTime = now;
        plane->MissileFire();
    }
    cannonHotTime = plane->CannonProperty.HotTime;
    sparkInterval = plane->CannonProperty.SparkInterval;
}

bool CannonFireState::AIExcute(AIEntity& entity) {
    RotateTowardCannonTarget(entity);
    if (AIUtilities::Now() > entity.lastEnterStateTime + rotateTimeBeforeFire) {
        if (!AIUtilities::isInCannonCondition(entity)) {
            AIUtilities::ChangeStateByDistance(entity);
            // Leaving the state has ended the burst: a shot now would open a new one that no
            // release follows.
            if (entity.getFSM().getCurrentState() != this)
                return true;
        }
        cannonFire(entity);
    }
    return true;
}

void CannonFireState::AIExit(AIEntity& entity) {
    if (!isDoingCannonFire)
        return;
    if (AIPlaneAction* plane = entity.aiPlaneAction.Get())
        plane->CannonFireStop();
}

void CannonFireState::RotateTowardCannonTarget(AIEntity& entity) {
    if (closePass.Turn(entity, entity.searchRotateSpeed))
        return;
    AIUtilities::setRotateDirection_predict(entity, entity.searchRotateSpeed + 20.0f);
}

void CannonFireState::cannonFire(AIEntity& entity) {
    const float now = AIUtilities::Now();
    if (now >= entity.lastEnterStateTime + cannonHotTime + 1.0f) {
        AIUtilities::ChangeStateByDistance(entity);
        return;
    }
    if (now <= lastCannonFireTime + sparkInterval)
        return;
    AIPlaneAction* plane = entity.aiPlaneAction.Get();
    if (plane == nullptr)
        return;
    // The state is entered well beyond the shells' reach; a pilot holds fire until the target is
    // within it rather than heat the cannon on shots that fall short.
    if (AIUtilities::GetSqrDisToTarget(entity) > plane->CannonProperty.DistanceSqr)
        return;
    lastCannonFireTime = now;
    plane->CannonFire();
    if (!isDoingCannonFire) {
        isDoingCannonFire = true;
        plane->CannonFireContinues(cannonHotTime, sparkInterval);
    }
}

} // namespace Zarn
