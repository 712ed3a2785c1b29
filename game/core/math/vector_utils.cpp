/*
 * Each overload accepts a value only if `std::isfinite` holds for all its components. Length is
 * not checked, so a zero vector or a quaternion that is not normalised passes.
 */
#include "game/core/math/vector_utils.h"

#include <cmath>

namespace Zarn {

bool VectorUtils::IsValid(engine::Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool VectorUtils::IsValid(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool VectorUtils::IsValid(engine::Vector4 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

bool VectorUtils::IsValid(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

} // namespace Zarn
