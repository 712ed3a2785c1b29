#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A sphere in world space: what culling tests against the view.
struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;

    friend bool operator==(const BoundingSphere&, const BoundingSphere&) = default;
};

} // namespace engine
