/*
 * Runs one frame of a missile attack: it steers, gives a pending second launch precedence, and
 * otherwise fires if allowed and hands over to a state chosen by distance.
 */
#include "game/battle/flight/ai/missile_fire_state_ai.h"

#include "engine/math/random.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

void MissileFireStateAI::AIEnter(AIEntity&) {
    isDoubleFire = false;
}

bool MissileFireStateAI::NeedDoubleFire(const AIEntity& entity) {
    return engine::Random::Shared().Value() <= entity.doubleFireProb;
}

bool MissileFireStateAI::AIExcute(AIEntity& entity) {
    doRobotFireRotate(entity);
    if (StepDoubleFire(entity))
        return true;
    if (AIUtilities::CanFireMissile(entity)) {
        if (NeedDoubleFire(entity)) {
            // The return below skips ChangeStateByDistance, so this state requests no change while
            // the second launch is pending and StepDoubleFire can handle it in later frames.
            isDoubleFire = true;
            eachMissileInterval = GetEachMissileInterval();
            FireMissile(entity);
            return true;
        }
        FireMissile(entity);
    }
    AIUtilities::ChangeStateByDistance(entity);
    return true;
}

} // namespace Zarn
