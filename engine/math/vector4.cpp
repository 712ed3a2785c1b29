/*
 * Gives the four-component vector its length, normalisation, interpolation and comparison. Lerp
 * clamps t, so 1.5 gives the same result as 1.
 */
#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/math/vector_ops.h"

#include <cmath>

namespace engine {

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    return vector_ops::Normalized(*this);
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

bool Vector4::NearlyEqual(Vector4 a, Vector4 b) {
    return vector_ops::NearlyEqual(a, b);
}

} // namespace engine
