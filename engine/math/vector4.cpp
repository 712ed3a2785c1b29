#include "engine/math/mathf.h"
#include "engine/math/vector.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kNormalizeMin = 1e-5f;
constexpr float kNearlyEqualSqr = 9.99999944e-11f;

} // namespace

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    return length > kNormalizeMin ? *this / length : Vector4{};
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

bool Vector4::NearlyEqual(Vector4 a, Vector4 b) {
    return (a - b).SqrMagnitude() < kNearlyEqualSqr;
}

} // namespace engine
