#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zarn {

class AbstractInstanceObjs;

/// A bounding sphere in world space.
struct Sphere {
    engine::Vector3 Center;
    float Radius = 0.0f;
};

/// An inclusive range of sphere indices within one culling group.
struct IndexRange {
    std::int32_t From = 0;
    std::int32_t To = -1;
};

/// The outer edge of a distance band, in world units, and the colour a debug view shows it in.
struct DistanceAndColor {
    float distance = 0.0f;
    engine::Color color;
};

/// The bounding spheres of one kind of instanced scenery, one per group of nearby instances, and
/// the indices the culling group gave them. Kinds that stand in the same places share one.
struct SphereBoundingData {
    std::vector<Sphere> Spheres;
    Zarn::IndexRange IndexRange;
    std::vector<std::weak_ptr<AbstractInstanceObjs>> LinkedObjs;
};

} // namespace Zarn
