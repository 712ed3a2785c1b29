#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Marks the parts of a boss plane's model; it carries no behaviour.
class BossAnimation : public engine::Component {};

} // namespace Zarn
