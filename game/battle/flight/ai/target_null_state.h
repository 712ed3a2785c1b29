#pragma once

#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

class UnitManager;

/// The global state the machine treats apart: when it claims a frame, the pilot goes searching.
class TargetNullState : public State {
public:
    void AIEnter(AIEntity&) override {}
    bool AIExcute(AIEntity&) override { return false; }
    void AIExit(AIEntity&) override {}
};

/// Picks the pilot's target every frame: the nearest living unit of the battle that the game
/// mode lets it attack (the first in the list when two are as near). It never claims the frame.
class TargetNullStateSingle : public TargetNullState {
public:
    bool AIExcute(AIEntity& entity) override;

    /// Whether `other` is a target for `self` in the battle's game mode.
    static bool IsValidTarget(const UnitManager* self, const UnitManager* other);
};

} // namespace Zarn
