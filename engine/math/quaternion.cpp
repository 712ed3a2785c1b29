#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/math/vector_ops.h"

#include <cmath>

namespace engine {

namespace {

// Below this cosine of the pitch the yaw and roll turn about the same axis (gimbal lock), and
// only their sum or difference is known: the roll then reads as 0.
constexpr float kGimbalCosine = 1e-5f;
// Dot products above this count as the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;
// Below this angle apart, slerp blends linearly: the arc is too short to divide by its sine.
constexpr float kSlerpLinearDot = 0.9995f;
using vector_ops::kNormalizeMin;

float WrapDegrees(float degrees) {
    float wrapped = degrees - std::floor(degrees / 360.0f) * 360.0f;
    // -tiny + 360 rounds to 360, which belongs to 0.
    if (wrapped >= 360.0f)
        wrapped -= 360.0f;
    return wrapped;
}

Quaternion AboutAxis(Vector3 unitAxis, float radians) {
    const float half = radians * 0.5f;
    const float s = std::sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

// The rotation whose columns are the given orthonormal right, up and forward axes.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Roll about z first, then pitch about x, then yaw about y: q = yaw · pitch · roll.
    const Quaternion roll = AboutAxis(Vector3::Forward(), z * Mathf::kDeg2Rad);
    const Quaternion pitch = AboutAxis(Vector3::Right(), x * Mathf::kDeg2Rad);
    const Quaternion yaw = AboutAxis(Vector3::Up(), y * Mathf::kDeg2Rad);
    return yaw * pitch * roll;
}

Vector3 Quaternion::EulerAngles() const {
    // Elements of the rotation matrix Ry·Rx·Rz that the three angles show in.
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m02 = 2.0f * (x * z + w * y);
    const float m12 = 2.0f * (y * z - w * x);
    const float m20 = 2.0f * (x * z - w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);

    const float cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    const float pitch = std::atan2(-m12, cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosPitch > kGimbalCosine) {
        // Near the lock the yaw is ill-conditioned; the roll is taken from what remains once
        // yaw and pitch are undone, so that the three together rebuild this rotation.
        yaw = std::atan2(m02, m22);
        const Quaternion rest =
            Inverse(AboutAxis(Vector3::Right(), pitch)) * Inverse(AboutAxis(Vector3::Up(), yaw)) * *this;
        roll = 2.0f * std::atan2(rest.z, rest.w);
    } else {
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * Mathf::kRad2Deg), WrapDegrees(yaw * Mathf::kRad2Deg),
            WrapDegrees(roll * Mathf::kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero())
        return Identity();
    return AboutAxis(unit, degrees * Mathf::kDeg2Rad);
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalized();
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(w) * Mathf::kRad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    axis = s > kNormalizeMin ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::Right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero())
        return Identity();
    const Vector3 right = Vector3::Cross(up, f).Normalized();
    // With up along forward any roll will do: take the shortest turn from the world's forward.
    if (right == Vector3::Zero())
        return FromToRotation(Vector3::Forward(), f);
    return FromAxes(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero())
        return Identity();
    const float dot = Vector3::Dot(a, b);
    if (dot < -kSameRotationDot) {
        // Opposite directions: half a turn about any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < kNormalizeMin)
            axis = Vector3::Cross(Vector3::Up(), a);
        return AboutAxis(axis.Normalized(), Mathf::kPi);
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength == 0.0f)
        return Identity();
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < kNormalizeMin)
        return Identity();
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = std::fabs(Dot(a, b));
    if (dot > kSameRotationDot)
        return 0.0f;
    return 2.0f * std::acos(std::fmin(dot, 1.0f)) * Mathf::kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float dot = Dot(a, b);
    // q and −q are the same rotation; take the one on the shorter arc.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    if (dot < kSlerpLinearDot) {
        const float angle = std::acos(dot);
        const float sine = std::sin(angle);
        weightA = std::sin(angle * (1.0f - t)) / sine;
        weightB = std::sin(angle * t) / sine;
    }
    const Quaternion q{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                       a.w * weightA + b.w * weightB};
    return q.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    const float v = t * sign;
    return Quaternion{a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v}.Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle)
        return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

bool Quaternion::NearlyEqual(Quaternion a, Quaternion b) {
    return std::fabs(Dot(a, b)) > kSameRotationDot;
}

} // namespace engine
