#pragma once

#include "engine/math/vector.h"

#include <span>

namespace engine {

/// A sphere in world space: what culling tests against the view.
struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;

    /// The sphere about the centre of the points' box that reaches the farthest of them; an empty
    /// sphere at the origin for no points.
    static BoundingSphere Around(std::span<const Vector3> points);

    friend bool operator==(const BoundingSphere&, const BoundingSphere&) = default;
};

} // namespace engine
