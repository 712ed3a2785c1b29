#pragma once

#include "game/battle/flight/ai/ai_move_state_beta.h"

namespace Zarn {

/// The near manoeuvres; the two outward ones (types 45 and 46) fly as timed holds, the circle,
/// spiral and flee derive from it with steps of their own.
class AIMs_near : public AIMoveStateGen {};

} // namespace Zarn
