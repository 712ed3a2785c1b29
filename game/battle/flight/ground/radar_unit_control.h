#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Marks a radar unit's template; the radar does nothing of its own each frame.
class RadarUnitControl : public engine::Component {};

} // namespace Zarn
