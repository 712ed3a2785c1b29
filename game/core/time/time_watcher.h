#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Marks the game environment's scene object; it carries nothing else.
class TimeWatcher : public engine::Component {};

} // namespace Zarn
