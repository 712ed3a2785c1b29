/*
 * Supplies the two-component vector's lengths, interpolation and angles, and passes work that
 * doesn't depend on the size to the vector_ops templates.
 */
#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/math/vector_ops.h"

#include <cmath>

namespace engine {

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    return vector_ops::Normalized(*this);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return vector_ops::Angle(from, to);
}

// The sign is that of the cross product's z part: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
// so the result is +90 degrees.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

bool Vector2::NearlyEqual(Vector2 a, Vector2 b) {
    return vector_ops::NearlyEqual(a, b);
}

} // namespace engine
