#pragma once

#include "engine/math/vector.h"
#include "game/battle/flight/ai/ai_state.h"
#include "game/battle/flight/ai/close_pass.h"

#include <array>
#include <cstdint>

namespace Zarn {

/// The pilot hunting its target: it turns onto the lead point, attacks with the cannon when the
/// target comes into its missile cone within 1400 and with missiles beyond, turns onto the
/// reverse of the target's course when they are about to pass head-on, and gives up for a new
/// manoeuvre when its search time is over. A pilot's first search waits 2 to 8 seconds first.
class SearchTargetState : public State {
public:
    static inline float enterCannonStateDistance = 1960000.0f;
    static inline std::int32_t lastWaitTimeIndex = 0;
    static constexpr std::array<float, 4> firstSearchWaitTimeList{2.0f, 4.0f, 6.0f, 8.0f};
    static inline float closeDistanceSqrtm = 1000000.0f;

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity& entity) override;

    /// The next first-search wait; two draws in a row never give the same one.
    static float NextFirstSearchWaitTime();
    /// The search time, adapted to how the battle goes for adaptive pilots; cached for its length.
    float GetRealtimeSearchTime(const AIEntity& entity);
    static float CalcSearchTime(const AIEntity& entity);

private:
    bool isFirstEnterSearch = true;
    float firstSearchWaitTime = 0.0f;
    ClosePass closePass;
    float nextCalcSearchTimeTime = -1.0f;
    float lastCalcSearchTimeResult = -1.0f;
};

} // namespace Zarn
