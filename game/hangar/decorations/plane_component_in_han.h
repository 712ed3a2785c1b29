#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Marks a component of a plane model that stays enabled in the hangar, where every other
/// component of a battle plane is switched off.
class PlaneComponentInHan : public engine::Component {};

} // namespace Zarn
