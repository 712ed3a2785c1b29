#pragma once

#include "game/battle/flight/ai/fire_state.h"

namespace Zarn {

/// The missile attack of every pilot: when the pilot may fire it launches one missile, or by
/// the pilot's double-launch chance a second 0.5 or 1 second later, then returns to manoeuvring.
class MissileFireStateAI : public FireState {
public:
    void AIEnter(AIEntity& entity) override;
    /// Always takes the frame.
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

    static bool NeedDoubleFire(const AIEntity& entity);
};

} // namespace Zarn
