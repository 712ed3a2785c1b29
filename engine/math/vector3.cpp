/*
 * Does the three-component vector arithmetic, above all turning between directions, projection and
 * damped following. Angle and SignedAngle give degrees, while RotateTowards takes its limit in
 * radians. RotateTowards gets its direction from Slerp and its length from Mathf::MoveTowards;
 * both methods fall back to straight-line movement when a vector is too short to have a direction.
 */
#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/math/vector_ops.h"

#include <cmath>

namespace engine {

namespace {

using vector_ops::kNormalizeMin;
// Projecting onto a normal shorter than the smallest normal float gives zero.
constexpr float kProjectMinSqr = 1.17549435e-38f;

} // namespace

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    return vector_ops::Normalized(*this);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Direction and length are interpolated apart: halfway from (2, 0, 0) to (0, 4, 0) the result has
// length 3 and points 45 degrees between them.
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    if (lengthA < kNormalizeMin || lengthB < kNormalizeMin)
        return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
    // hence the clamp.
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    if (angle < kNormalizeMin)
        return LerpUnclamped(a, b, t);
    // Turn about the axis between the two; opposite directions pick any perpendicular one.
    Vector3 axis = Cross(dirA, dirB).Normalized();
    if (axis == Zero()) {
        axis = Cross(dirA, Right()).Normalized();
        // The cross product with Right vanishes when dirA is parallel to it, so Up is the second
        // choice.
        if (axis == Zero())
            axis = Cross(dirA, Up()).Normalized();
    }
    const float turn = angle * t;
    // Rodrigues' rotation without its term along the axis, which is zero because the axis is
    // perpendicular to dirA.
    const Vector3 dir = dirA * std::cos(turn) + Cross(axis, dirA) * std::sin(turn);
    return dir * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float lengthCurrent = current.Magnitude();
    const float lengthTarget = target.Magnitude();
    if (lengthCurrent < kNormalizeMin || lengthTarget < kNormalizeMin)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const float angle = Angle(current, target) * Mathf::kDeg2Rad;
    // An angle of 0 takes t = 1 and so avoids the division. A negative limit gives a negative t,
    // which Slerp clamps to 0, leaving the direction as it is.
    const float t = angle > 0.0f ? std::fmin(1.0f, maxRadiansDelta / angle) : 1.0f;
    const Vector3 dir = Slerp(current / lengthCurrent, target / lengthTarget, t).Normalized();
    return dir * Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength <= maxLength * maxLength)
        return v;
    // For (3, 4, 0) and a limit of 2 the length is 5, giving (1.2, 1.6, 0).
    return v / std::sqrt(sqrLength) * maxLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return vector_ops::Angle(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < kProjectMinSqr)
        return Zero();
    // Dividing by the squared length lets the normal have any length: (2, 3, 0) onto (0, 2, 0)
    // gives 6 / 4 = 1.5 and so (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

// Unlike Project, this needs a normal of unit length, as nothing here divides by its length.
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Mathf::SmoothDamp on the whole vector: the rate limit bounds the length of the change,
    // and the overshoot test is along the direction of travel.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x): for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The real target is kept for the overshoot test, because target is moved closer below when
    // the change is clamped.
    const Vector3 goal = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    if (Dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = Zero();
    }
    return output;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Mathf::kInfinity, deltaTime);
}

bool Vector3::NearlyEqual(Vector3 a, Vector3 b) {
    return vector_ops::NearlyEqual(a, b);
}

} // namespace engine
