#pragma once

#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

/// Holds the whole pilot while the battle's entry animation plays; the plane only flies on.
class InMovieState : public State {
public:
    void AIEnter(AIEntity&) override {}
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

    /// Whether the entry animation is playing now.
    static bool IsMoviePlaying();
};

} // namespace Zarn
