#pragma once

#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

/// The base of the missile states: they turn toward the target's lead point and launch one
/// missile, or two in quick succession.
class FireState : public State {
public:
    /// One launch now.
    static void FireMissile(AIEntity& entity);
    /// 0.5 or 1 second between the two missiles of a double launch, with even chance.
    static float GetEachMissileInterval();
    static void doRobotFireRotate(AIEntity& entity);

protected:
    float eachMissileInterval = 1.0f;
    bool isDoubleFire = false;

    /// Fires the pending second missile when its interval is over; true while one is pending.
    bool StepDoubleFire(AIEntity& entity);
};

} // namespace Zarn
