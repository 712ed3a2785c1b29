#pragma once

// The operations that read the same for every vector size, shared by vector2.cpp, vector3.cpp
// and vector4.cpp. Engine-internal: include the vector header instead.

#include "engine/math/mathf.h"

#include <cmath>

namespace engine::vector_ops {

/// Shorter vectors normalise to zero rather than to noise.
constexpr float kNormalizeMin = 1e-5f;
/// Vectors closer than this (squared) count as equal.
constexpr float kNearlyEqualSqr = 9.99999944e-11f;
/// Below this product of lengths an angle has no meaning and reads as 0.
constexpr float kAngleMinDenominator = 1e-15f;

template <typename V>
V Normalized(V v) {
    const float length = std::sqrt(v.SqrMagnitude());
    return length > kNormalizeMin ? v / length : V{};
}

template <typename V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
float Angle(V from, V to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kAngleMinDenominator)
        return 0.0f;
    return std::acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::kRad2Deg;
}

template <typename V>
bool NearlyEqual(V a, V b) {
    return (a - b).SqrMagnitude() < kNearlyEqualSqr;
}

} // namespace engine::vector_ops
