#pragma once

#include "engine/math/vector.h"
#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

/// Keeps the plane inside the battle area: above the height limit or too far from the centre,
/// it turns toward (0, 1500, 0) for the sustain time, unless it is in an evasive aerobatic.
class AvoidOutRangeState : public State {
public:
    static constexpr float rotateSpeed = 40.0f;
    static inline engine::Vector3 centerPoint{0.0f, 1500.0f, 0.0f};

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

private:
    engine::Quaternion targetRotation = engine::Quaternion::Identity();
    /// Far in the past while not avoiding, so that the sustain never covers the first seconds of
    /// game time.
    static constexpr float kNotAvoiding = -1.0e9f;
    float avoidStartTime = kNotAvoiding;
    float sustain = 6.0f;
    bool isAvoiding = false;
};

} // namespace Zarn
