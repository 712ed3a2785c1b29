#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Marks the canopy of a plane model; it carries no behaviour.
class CabinAnimation : public engine::Component {};

} // namespace Zarn
