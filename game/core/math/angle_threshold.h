#pragma once

#include "engine/math/vector.h"

#include <string>

namespace Zarn {

/// A range of angles on the 0..360 circle, from `Angle1` up to `Angle2`. It never wraps through
/// 0: limits given as 350 and 10 cover 10 to 350.
struct AngleThreshold {
    float Angle1 = 0.0f;
    float Angle2 = 0.0f;

    AngleThreshold() = default;
    /// Each limit wrapped into 0..360; the smaller becomes `Angle1`.
    AngleThreshold(float angle1, float angle2);
    /// x is the first limit, y the second.
    AngleThreshold(engine::Vector2 limits) : AngleThreshold(limits.x, limits.y) {}

    /// Whether the angle, wrapped into 0..360, lies within the limits (both included).
    bool InRange(float angle) const;
    /// "Angle1-Angle2", each in its shortest decimal text.
    std::string ToString() const;
};

} // namespace Zarn
