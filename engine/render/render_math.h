#pragma once

#include "engine/math/vector.h"

// The few vector and matrix operations that drawing needs, kept private to the renderer.
// PENDING(math): switch to engine::Matrix4x4 and the vector operators once they land.

namespace engine {

/// A 4 by 4 matrix of floats, column-major as the graphics device reads it: m[column * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(const Vector3& t);
    static Mat4 Scale(const Vector3& s);
    static Mat4 Rotate(const Quaternion& q);
    static Mat4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s);
    /// Vertical field of view in degrees; maps view space (looking down -z) to clip space -1..1.
    static Mat4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Mat4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Mat4 operator*(const Mat4& o) const;
    Vector4 operator*(const Vector4& v) const;
    /// Transforms a point, with the perspective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    /// Transforms a point by the affine part only.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;
    Mat4 Inverse() const;
    Mat4 Transpose() const;

    friend bool operator==(const Mat4&, const Mat4&) = default;
};

namespace rmath {

inline Vector3 Add(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 Sub(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 Mul(const Vector3& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Length(const Vector3& v);
Vector3 Normalize(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
/// Rotates a vector by a unit quaternion.
Vector3 Rotate(const Quaternion& q, const Vector3& v);
/// The rotation that looks along `forward` with `up` as near to up as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
/// Rotation from Euler angles in degrees, applied z, then x, then y.
Quaternion Euler(float x, float y, float z);

} // namespace rmath
} // namespace engine
