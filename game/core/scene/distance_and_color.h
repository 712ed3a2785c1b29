#pragma once

#include "engine/math/vector.h"

namespace Zarn {

/// One distance band of the instanced scenery's culling; the colour only marks it for editing.
struct DistanceAndColor {
    float distance = 0.0f;
    engine::Color color;
};

} // namespace Zarn
