#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine::testing {

/// A component with a float and a vector field for template tweens to reach by name.
class Gauge : public Component {
public:
    float level = 0.0f;
    Vector3 offset;
};

} // namespace engine::testing
