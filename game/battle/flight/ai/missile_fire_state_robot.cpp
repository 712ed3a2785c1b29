/*
 * Runs one frame of a missile attack that tries the double launch first; CanFireMissile guards
 * just the single launch that follows when the double one is not chosen.
 */
#include "game/battle/flight/ai/missile_fire_state_robot.h"

#include "engine/math/random.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

bool MissileFireStateRobot::NeedDoubleFire(const AIEntity& entity) {
    // A draw above 0.3 passes the first test. With lastFireMissileTime at 50, the second test
    // fails up to and including 60.
    return engine::Random::Shared().Value() > 1.0f - doubleFireProb &&
           AIUtilities::Now() > entity.lastFireMissileTime + doubleFireInterval;
}

bool MissileFireStateRobot::AIExcute(AIEntity& entity) {
    doRobotFireRotate(entity);
    if (StepDoubleFire(entity))
        return true;
    if (NeedDoubleFire(entity)) {
        isDoubleFire = true;
        eachMissileInterval = GetEachMissileInterval();
        FireMissile(entity);
        return true;
    }
    if (AIUtilities::CanFireMissile(entity))
        FireMissile(entity);
    AIUtilities::ChangeStateByDistance(entity);
    return true;
}

} // namespace Zarn
