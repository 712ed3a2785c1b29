#pragma once

#include "game/battle/flight/ai/fire_state.h"

namespace Zarn {

/// A missile attack with fixed double-launch rules: a second missile with chance 0.7, at most
/// once in 10 seconds, without asking whether the pilot may fire.
class MissileFireStateRobot : public FireState {
public:
    static constexpr float doubleFireProb = 0.7f;
    static constexpr float doubleFireInterval = 10.0f;

    void AIEnter(AIEntity&) override { isDoubleFire = false; }
    /// Always takes the frame.
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

    static bool NeedDoubleFire(const AIEntity& entity);
};

} // namespace Zarn
