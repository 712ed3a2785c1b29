#pragma once

#include "game/battle/flight/ai/ai_state.h"
#include "game/battle/flight/ai/close_pass.h"

namespace Zarn {

/// The pilot's cannon attack: it turns onto the target's lead point, aims for a second, then
/// fires a shot each spark interval until the cannon's heat budget is spent, and returns to
/// manoeuvring when the budget is spent or the target slips out of the cannon's reach.
class CannonFireState : public State {
public:
    static constexpr float rotateTimeBeforeFire = 1.0f;

    void AIEnter(AIEntity& entity) override;
    /// Always takes the frame.
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity& entity) override;

    void RotateTowardCannonTarget(AIEntity& entity);
    void cannonFire(AIEntity& entity);

private:
    float lastCannonFireTime = 0.0f;
    float cannonHotTime = 0.0f;
    float sparkInterval = 0.0f;
    ClosePass closePass;
    bool isDoingCannonFire = false;
};

} // namespace Zarn
