/*
 * Holds the launch, aiming and second-shot timing that the missile states share, with the entity's
 * lastFireMissileTime as the common clock.
 */
#include "game/battle/flight/ai/fire_state.h"

#include "engine/math/random.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

void FireState::FireMissile(AIEntity& entity) {
    entity.lastFireMissileTime = AIUtilities::Now();
    if (AIPlaneAction* plane = entity.aiPlaneAction.Get())
        plane->MissileFire();
}

float FireState::GetEachMissileInterval() {
    return engine::Random::Shared().Value() > 0.5f ? 0.5f : 1.0f;
}

void FireState::doRobotFireRotate(AIEntity& entity) {
    AIUtilities::setRotateDirection_predict(entity, entity.searchRotateSpeed);
}

bool FireState::StepDoubleFire(AIEntity& entity) {
    if (!isDoubleFire)
        return false;
    // After a launch at 20.0 with an interval of 0.5, the second missile leaves on the first frame
    // past 20.5, and that frame still returns true.
    if (AIUtilities::Now() > entity.lastFireMissileTime + eachMissileInterval) {
        FireMissile(entity);
        isDoubleFire = false;
    }
    return true;
}

} // namespace Zarn
