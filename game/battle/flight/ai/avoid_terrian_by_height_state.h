#pragma once

#include "engine/math/vector.h"
#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

/// Keeps the plane above height 500: below it the plane pitches straight up for the sustain
/// time of the battle parameters, then picks a new manoeuvre once it is above.
class AvoidTerrianByHeightState : public State {
public:
    static constexpr float awareHeight = 500.0f;

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

private:
    /// Far in the past while not avoiding, so that the sustain never covers the first seconds of
    /// game time.
    static constexpr float kNotAvoiding = -1.0e9f;
    float avoidStartTime = kNotAvoiding;
    engine::Quaternion targetRot = engine::Quaternion::Identity();
    bool isAvoiding = false;
    float sustain = 6.0f;
};

} // namespace Zarn
