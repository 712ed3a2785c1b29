#pragma once

#include "game/battle/flight/ai/ai_aerobatic_cmd.h"
#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

/// The base of the global state that runs a pilot's evasive aerobatics; it claims every frame
/// it is reached while one runs.
class AIAerobaticState : public State {
public:
    /// Starts an aerobatic of that type, remembering the upright reverse heading that the loops
    /// level out on.
    static void StartAerobaticMove(AIEntity& entity, AIAerobaticType type);
    static void StartAerobaticMove(AIEntity& entity, const AIAerobaticCmd& command);
};

} // namespace Zarn
