#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class HeightField;

/// The form of a collider in its own space, before its object's scale. Sizes follow the
/// usual conventions: a box by its full size, a capsule by its full height (caps included)
/// along one axis.
struct ColliderShape {
    enum class Kind : std::uint8_t { Sphere, Box, Capsule, Terrain };

    Kind kind = Kind::Sphere;
    Vector3 center;
    float radius = 0.5f;
    Vector3 size{1.0f, 1.0f, 1.0f};
    float height = 2.0f;
    /// Capsule axis: 0 x, 1 y, 2 z.
    int direction = 1;
    std::shared_ptr<const HeightField> heightField;

    static ColliderShape Box(Vector3 size, Vector3 center = {});
    static ColliderShape Capsule(float radius, float height, int direction = 1, Vector3 center = {});
    /// A terrain's surface; its height field is in world space, so its collider stays at the origin.
    static ColliderShape Terrain(std::shared_ptr<const HeightField> heightField);

    /// Spheres, boxes and capsules can be swept; terrains only tested where they are.
    bool IsConvex() const { return kind == Kind::Sphere || kind == Kind::Box || kind == Kind::Capsule; }
};

} // namespace engine
