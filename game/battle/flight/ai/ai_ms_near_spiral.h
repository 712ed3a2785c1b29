#pragma once

#include "game/battle/flight/ai/ai_ms_near.h"

namespace Zarn {

/// The near spiral: 3 seconds straight at the target, then 5 seconds on the row's orientation,
/// re-aimed every frame except by robots of a high enough level, which keep the course of the
/// first step's last frame. The right spiral differs only by its row.
class AIMs_near_leftSpiral : public AIMs_near {
public:
    static constexpr float stepOneSustain = 3.0f;
    static constexpr float stepTwoSustain = 5.0f;

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity& entity) override;

private:
    static bool UseFixedRotation(const AIEntity& entity);
};

/// The near spiral to the right.
class AIMs_near_rightSpiral : public AIMs_near_leftSpiral {};

} // namespace Zarn
