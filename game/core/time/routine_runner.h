#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Hosts routines that static helpers start (the animation helper plays its clips on the first
/// one in the loaded scenes); a scene places it wherever such helpers run.
class Routine_Runner : public engine::Component {};

} // namespace Zarn
