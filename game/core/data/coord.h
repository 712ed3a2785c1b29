#pragma once

#include "engine/math/vector.h"

#include <string>

namespace Zarn {

/// Where a battle unit stands and how it is turned: a position and Euler angles in degrees. Room
/// messages carry it as one of their own types, and unit tables map names to it.
struct Coord {
    engine::Vector3 Position;
    engine::Vector3 Angle;

    /// Equal when both vectors are within 0.00001 of the other's, so that a coordinate that
    /// travelled through a message still matches its table entry.
    bool Equals(const Coord& other) const;
    friend bool operator==(const Coord& a, const Coord& b) { return a.Equals(b); }

    /// "(1.00, 2.00, 3.00)|(0.00, 90.00, 0.00)".
    std::string ToString() const;
};

} // namespace Zarn
