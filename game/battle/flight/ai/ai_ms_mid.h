#pragma once

#include "game/battle/flight/ai/ai_move_state_beta.h"

#include <vector>

namespace Zarn {

/// The middle-distance manoeuvres (types 13 to 38). They hold their row's orientation for a
/// duration drawn without the level's scale, and the next one is drawn away from the side just
/// flown: a shared list keeps the left-side or the right-side types out of the draw, re-rolled
/// at most every `changeDirectionTime` seconds.
class AIMs_mid : public AIMoveStateGen {
public:
    static inline std::vector<AIMoveStateType> ignoreStateList;
    static const std::vector<AIMoveStateType>& leftSideCategory();
    static const std::vector<AIMoveStateType>& rightSideCategory();

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;

private:
    void ResetIgnoreStateList(AIEntity& entity) const;
    void SwitchToNextState(AIEntity& entity) const;
    bool IsLeftSideMoveType() const;
};

} // namespace Zarn
