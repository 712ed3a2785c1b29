#pragma once

#include "game/battle/flight/ai/ai_move_state_beta.h"

#include <cstdint>

namespace Zarn {

/// The crossing: the plane pulls up 300 beside its target's left flank, then cuts across in
/// front of it toward its right, at the row's boosted speed. The right crossing mirrors it.
class AIMs_etc_leftCross : public AIMoveStateGen {
public:
    static constexpr float STATGE1_SUSTAIN = 12.0f;
    static constexpr float STATGE2_SUSTAIN = 4.0f;

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;

protected:
    std::int32_t stage = 1;
    float stageSustain = 0.0f;
    bool leftSide = true;

private:
    engine::Quaternion GetMoveDirStage1(const AIEntity& entity) const;
    engine::Quaternion GetMoveDirStage2(const AIEntity& entity) const;
    bool IsAreaToStage2(std::int32_t area) const;
    bool IsAreaToBreak(std::int32_t area) const;
};

/// The crossing from the target's right flank.
class AIMs_etc_rightCross : public AIMs_etc_leftCross {
public:
    void AIEnter(AIEntity& entity) override;
};

} // namespace Zarn
