#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A half-line: where it starts and the unit direction it runs in.
struct Ray {
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Vector3::Forward();
};

} // namespace engine
