#pragma once

#include "game/battle/flight/ai/ai_control.h"

namespace Zarn {

/// The pilot of a pilotless drone: the ordinary computer pilot, under the name the drone's
/// template carries.
class PilotlessControl : public AIControl {};

} // namespace Zarn
