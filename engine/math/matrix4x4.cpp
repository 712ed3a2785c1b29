/*
 * Builds, combines, inverts and applies 4×4 transforms for column vectors, with the translation in
 * column 3. In a product a * b, b therefore acts first, and TRS and WorldToCamera are laid out to
 * suit. The builders address entries by row and column, while Determinant and Inverse work on the
 * flat array m through Adjugate, which reads it column by column. Inverse answers a matrix it
 * cannot invert with Zero() instead of an error, so callers that may pass one have to check.
 */
#include "engine/math/matrix4x4.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        r.At(i, i) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 position) {
    Matrix4x4 r = Identity();
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

// Expects a quaternion of unit length; with another length the result is no longer a pure
// rotation. A quarter turn about z, (0, 0, 0.7071, 0.7071), gives zz = wz = 1, so column 0 becomes
// (0, 1, 0): x turns to y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r = Identity();
    r.At(0, 0) = 1.0f - (yy + zz);
    r.At(0, 1) = xy - wz;
    r.At(0, 2) = xz + wy;
    r.At(1, 0) = xy + wz;
    r.At(1, 1) = 1.0f - (xx + zz);
    r.At(1, 2) = yz - wx;
    r.At(2, 0) = xz - wy;
    r.At(2, 1) = yz + wx;
    r.At(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    // Only the diagonal is written, so this counts on a new matrix starting out as zeros, as
    // Perspective does.
    Matrix4x4 r;
    r.At(0, 0) = scale.x;
    r.At(1, 1) = scale.y;
    r.At(2, 2) = scale.z;
    r.At(3, 3) = 1.0f;
    return r;
}

// Equals Translate * Rotate * Scale without the two full products: a point is scaled, then turned,
// then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scale acts first, on the incoming coordinates, so each factor multiplies a whole column.
    // Multiplying rows instead would scale after the rotation.
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) *= scale.x;
        r.At(row, 1) *= scale.y;
        r.At(row, 2) *= scale.z;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

// The inverse of the camera's pose takes world points into the camera's own axes, and the flip
// stands on the left so that it comes last. For an unrotated camera at the origin, the point (0,
// 0, 5) gets view z = -5.
Matrix4x4 Matrix4x4::WorldToCamera(Vector3 position, Quaternion rotation) {
    // The camera looks along its +z in the world; view space looks down −z.
    return Scale({1.0f, 1.0f, -1.0f}) * TRS(position, rotation, Vector3::One()).Inverse();
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float zNear, float zFar) {
    // The cotangent of half the vertical angle, with fovY in degrees: 90 gives 1, and a narrower
    // view gives more and so enlarges the picture.
    const float f = 1.0f / std::tan(fovY * Mathf::kDeg2Rad * 0.5f);
    // Negative when zFar is beyond zNear; the two must differ, as the depth terms divide by it.
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // Together with the next entry this maps view depth to -1 at the near plane and 1 at the far
    // one. For planes 1 and 3 the entries are -2 and -3: z = -1 gives -1 with w = 1, and z = -3
    // gives 3 with w = 3, which divides to 1.
    r.At(2, 2) = (zFar + zNear) / depth;
    r.At(2, 3) = 2.0f * zFar * zNear / depth;
    // Puts -z, the distance in front of the camera, into w, so that the later divide makes far
    // things smaller.
    r.At(3, 2) = -1.0f;
    return r;
}

// Maps the box to -1..1 on each axis, and w stays 1, so distance does not change size. For left 0
// and right 800, x is multiplied by 1/400 and shifted by -1. The two limits of an axis must
// differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    r.At(0, 0) = 2.0f / (right - left);
    r.At(1, 1) = 2.0f / (top - bottom);
    // Negative because view space looks down -z: for planes 1 and 3, z = -1 maps to -1 and z = -3
    // to 1.
    r.At(2, 2) = -2.0f / (zFar - zNear);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Vector4 Matrix4x4::GetColumn(int column) const {
    return {At(0, column), At(1, column), At(2, column), At(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {At(row, 0), At(row, 1), At(row, 2), At(row, 3)};
}

// Columns 2 and 1 are where the z and y axes end up. Column 0 is not read, so a mirrored x axis
// leaves no trace in the result.
Quaternion Matrix4x4::Rotation() const {
    const Vector3 forward = Vector3(GetColumn(2));
    const Vector3 up = Vector3(GetColumn(1));
    return Quaternion::LookRotation(forward, up);
}

// Measures the lengths of the transformed axes, so signs are lost: a scale of -2 reads back as 2.
Vector3 Matrix4x4::LossyScale() const {
    return {Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(), Vector3(GetColumn(2)).Magnitude()};
}

namespace {

// The cofactors of a column-major 4×4 matrix, transposed: the adjugate.
std::array<float, 16> Adjugate(const std::array<float, 16>& a) {
    // Each entry is a signed 3×3 determinant of what remains after striking out one row and one
    // column. The product with the original matrix is the determinant times the identity, and as
    // nothing is divided here, it also works for a matrix without an inverse.
    std::array<float, 16> inv{};
    // The entries are written one row at a time: 0, 4, 8 and 12 form the first row. It uses
    // nothing from a[0] to a[3], the column it is multiplied with to get the determinant.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    // Second row, built without a[4] to a[7].
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    // Third row, built without a[8] to a[11].
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    // Last row, built without a[12] to a[15].
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    return inv;
}

} // namespace

float Matrix4x4::Determinant() const {
    const std::array<float, 16> adj = Adjugate(m);
    // Expands along the first column, using the first row of the adjugate. A scale of (2, 3, 4)
    // gives 24.
    return m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
}

Matrix4x4 Matrix4x4::Inverse() const {
    const std::array<float, 16> adj = Adjugate(m);
    const float det = m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
    // Catches flattened matrices, such as a scale with a zero axis, and determinants that
    // overflowed or are not a number. The test is for exactly zero, so a nearly flat matrix is
    // still divided and can give very large entries.
    if (det == 0.0f || !std::isfinite(det))
        return Zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = adj[i] / det;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 c = *this * Vector4::Point(p);
    // The divide completes a perspective projection, so c.w must not be zero, as it is for a point
    // level with the camera under Perspective.
    return Vector3{c.x, c.y, c.z} / c.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Vector4 c = *this * Vector4::Point(p);
    // Leaves c.w out instead of dividing by it, which saves work where the last row is 0, 0, 0, 1
    // but does not apply perspective.
    return {c.x, c.y, c.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 d) const {
    const Vector4 c = *this * Vector4::Direction(d);
    return {c.x, c.y, c.z};
}

// Entry (row, column) is that row of a times that column of b. The order matters: Translate *
// Scale moves by the full offset, Scale * Translate scales the offset as well.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r.At(row, column) = a.At(row, 0) * b.At(0, column) + a.At(row, 1) * b.At(1, column) +
                                a.At(row, 2) * b.At(2, column) + a.At(row, 3) * b.At(3, column);
    return r;
}

// Column 3, the translation, is weighted by v.w: 1 adds it in full and 0 leaves it out.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.At(0, 0) * v.x + a.At(0, 1) * v.y + a.At(0, 2) * v.z + a.At(0, 3) * v.w,
            a.At(1, 0) * v.x + a.At(1, 1) * v.y + a.At(1, 2) * v.z + a.At(1, 3) * v.w,
            a.At(2, 0) * v.x + a.At(2, 1) * v.y + a.At(2, 2) * v.z + a.At(2, 3) * v.w,
            a.At(3, 0) * v.x + a.At(3, 1) * v.y + a.At(3, 2) * v.z + a.At(3, 3) * v.w};
}

} // namespace engine
