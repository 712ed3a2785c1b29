/*
 * Compares coordinates within a tolerance and writes them as text, each component to two decimals.
 */
#include "game/core/data/coord.h"

#include "engine/base/formatter.h"

namespace Zarn {
namespace {

std::string VectorText(const engine::Vector3& v) {
    return engine::Format("({0}, {1}, {2})", engine::Format("{0:F2}", v.x), engine::Format("{0:F2}", v.y),
                          engine::Format("{0:F2}", v.z));
}

} // namespace

bool Coord::Equals(const Coord& other) const {
    return engine::Vector3::NearlyEqual(Position, other.Position) && engine::Vector3::NearlyEqual(Angle, other.Angle);
}

// Unequal coordinates can print alike: x values 1.001 and 1.004 both give "1.00".
std::string Coord::ToString() const {
    return engine::Format("{0}|{1}", VectorText(Position), VectorText(Angle));
}

} // namespace Zarn
