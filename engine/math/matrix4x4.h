#pragma once

#include "engine/math/vector.h"

#include <array>

namespace engine {

/// A 4×4 float matrix acting on column vectors: `a * b` applies b first, then a.
///
/// Objects are placed by TRS (scale, then rotation, then translation) in the left-handed, y-up
/// world. Cameras follow the usual graphics convention: `WorldToCamera` gives a right-handed
/// view space looking down −z, and `Perspective` and `Ortho` map it to clip space with x, y
/// and z each from −w to w, which is what the renderer and the view-volume tests expect.
struct Matrix4x4 {
    /// Column-major: element (row r, column c) is m[c * 4 + r].
    std::array<float, 16> m{};

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

    static Matrix4x4 Identity();
    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// The view matrix of a camera placed at `position` with `rotation`.
    static Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation);
    /// `fovY` is the full vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    /// The translation column.
    Vector3 GetPosition() const { return {At(0, 3), At(1, 3), At(2, 3)}; }
    /// The rotation part, with any scale divided out.
    Quaternion Rotation() const;
    /// The lengths of the three axis columns: the scale, exact while there is no shear.
    Vector3 LossyScale() const;

    float Determinant() const;
    /// The inverse; the zero matrix when this one has none.
    Matrix4x4 Inverse() const;

    /// A point, with the projective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// A point of an affine matrix (no divide).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// A direction: rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 direction) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

} // namespace engine
