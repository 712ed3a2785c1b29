#pragma once

#include "game/battle/flight/ai/ai_ms_near.h"

namespace Zarn {

/// The near flee: for 5 seconds the plane breaks 30 to 69 degrees to one side of the point
/// 1500 ahead of its target, then for 5 seconds follows its row's orientation. The left flee
/// breaks left, the right one right.
class AIMs_near_leftFlee : public AIMs_near {
public:
    static constexpr float stepOneSustain = 5.0f;
    static constexpr float stepTwoSustain = 5.0f;

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity& entity) override;
};

/// The near flee to the right.
class AIMs_near_rightFlee : public AIMs_near_leftFlee {
public:
    void AIEnter(AIEntity& entity) override;
};

} // namespace Zarn
