#pragma once

#include "game/battle/flight/ai/ai_move_state_beta.h"

namespace Zarn {

/// The far manoeuvres (types 1 to 12): a timed hold of the row's heading and pitch.
class AIMs_far : public AIMoveStateGen {};

} // namespace Zarn
