/*
 * Builds and applies the 4x4 matrices and quaternions used for placing and projecting objects.
 * Matrices act on column vectors, with the translation in column 3, so in a product the right-hand
 * factor applies first. The builders start from a default Mat4 and write only the entries that
 * differ from the identity. Angles come in as degrees and are converted with kDegToRad.
 */
#include "engine/render/render_math.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

} // namespace

Mat4 Mat4::Translate(const Vector3& t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Scale(const Vector3& s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

// Expects a unit quaternion; another length would distort the result. A quarter turn about z has z
// = w = 0.707, which makes the first column (0, 1, 0) and so turns x into y.
Mat4 Mat4::Rotate(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 r;
    r.At(0, 0) = 1 - 2 * (y * y + z * z);
    r.At(0, 1) = 2 * (x * y - z * w);
    r.At(0, 2) = 2 * (x * z + y * w);
    r.At(1, 0) = 2 * (x * y + z * w);
    r.At(1, 1) = 1 - 2 * (x * x + z * z);
    r.At(1, 2) = 2 * (y * z - x * w);
    r.At(2, 0) = 2 * (x * z - y * w);
    r.At(2, 1) = 2 * (y * z + x * w);
    r.At(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

// Scales, then rotates, then translates. With scale 2, no rotation and a move of 5 along x, the
// point x = 1 lands at 7, not 12.
Mat4 Mat4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    return Translate(t) * Rotate(q) * Scale(s);
}

// The camera looks along negative z, and the field of view is vertical. Row 3 puts -z into w, so
// the later division shrinks distant things. Depth runs from -1 at zNear to 1 at zFar: with planes
// 1 and 3 the z row is -2z - 3, giving -1 / 1 at z = -1 and 3 / 3 at z = -3. The planes must
// differ and aspect must not be zero.
Mat4 Mat4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * kDegToRad * 0.5f);
    Mat4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (zFar + zNear) / (zNear - zFar);
    r.At(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    r.At(3, 2) = -1;
    r.At(3, 3) = 0;
    return r;
}

// Maps the box linearly to -1..1 on each axis. For left 0 and right 10, x is scaled by 0.2 and
// shifted by -1, so 0 becomes -1 and 10 becomes 1. Opposite sides must differ, or the division
// fails.
Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Mat4 r;
    r.At(0, 0) = 2 / (right - left);
    r.At(1, 1) = 2 / (top - bottom);
    r.At(2, 2) = -2 / (zFar - zNear);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += At(row, k) * o.At(k, c);
            r.At(row, c) = s;
        }
    return r;
}

Vector4 Mat4::operator*(const Vector4& v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int row = 0; row < 4; ++row)
        out[row] = At(row, 0) * in[0] + At(row, 1) * in[1] + At(row, 2) * in[2] + At(row, 3) * in[3];
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Mat4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    // Projection leaves w other than 1, and dividing by it gives the final position. At w = 0
    // there is no finite point, so the coordinates stay undivided.
    const float inv = r.w != 0 ? 1.0f / r.w : 1.0f;
    return {r.x * inv, r.y * inv, r.z * inv};
}

// Skips the division by w, so it suits matrices whose last row is 0, 0, 0, 1, such as those from
// TRS.
Vector3 Mat4::MultiplyPoint3x4(const Vector3& p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    return {r.x, r.y, r.z};
}

Vector3 Mat4::MultiplyVector(const Vector3& v) const {
    // With w = 0 the translation column drops out, as a direction has no position.
    const Vector4 r = *this * Vector4{v.x, v.y, v.z, 0};
    return {r.x, r.y, r.z};
}

Mat4 Mat4::Transpose() const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c)
            r.At(row, c) = At(c, row);
    return r;
}

Mat4 Mat4::Inverse() const {
    // Cofactor expansion; a singular matrix yields the zero matrix, which draws nothing.
    const float* a = m;
    // Holds the adjugate, which becomes the inverse once divided by the determinant. For a scale
    // of 2, 4, 5, inv[0] is 4 * 5 * 1 = 20 and det is 2 * 20 = 40, so the first entry becomes 0.5.
    // The result goes into separate storage because every entry reads the untouched source.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Reuses the four cofactors already worked out instead of expanding again.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    const float invDet = det != 0 ? 1.0f / det : 0.0f;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] * invDet;
    return r;
}

namespace rmath {

float Length(const Vector3& v) {
    return std::sqrt(Dot(v, v));
}

Vector3 Normalize(const Vector3& v) {
    const float len = Length(v);
    // Vectors too short to divide reliably become exactly zero, which LookRotation tests for.
    return len > 1e-12f ? Mul(v, 1.0f / len) : Vector3{};
}

float Distance(const Vector3& a, const Vector3& b) {
    return Length(Sub(a, b));
}

// Computes v + 2w(u x v) + 2u x (u x v), the same turn as the rotation matrix without building
// one. Needs a unit quaternion.
Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Mul(Cross(u, v), 2.0f);
    return Add(Add(v, Mul(t, q.w)), Cross(u, t));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalize(forward);
    Vector3 r = Normalize(Cross(up, f));
    // Looking along up leaves no sideways direction, so the z axis stands in for up. With y as
    // both forward and up, right becomes (-1, 0, 0).
    if (Length(r) == 0)
        r = Normalize(Cross(Vector3{0, 0, 1}, f));
    // Already of unit length, because f and r are perpendicular unit vectors.
    const Vector3 u = Cross(f, r);
    // Columns are right, up, forward; convert the rotation matrix to a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component that is large enough, with s four times that
    // component, so the divisions stay away from zero. A half turn about y has the diagonal -1, 1,
    // -1 and trace -1; the third branch gets s = 4 and y = 1, where the first would take the root
    // of zero.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quaternion Euler(float x, float y, float z) {
    auto axis = [](float deg, float ax, float ay, float az) {
        // Quaternions use half the angle: 90 degrees gives a sine and cosine of about 0.707.
        const float h = deg * kDegToRad * 0.5f;
        const float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    // The product a * b turns by b first and then by a.
    auto mul = [](const Quaternion& a, const Quaternion& b) {
        return Quaternion{a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    };
    // z first, then x, then y: q = qy * qx * qz.
    return mul(mul(axis(y, 0, 1, 0), axis(x, 1, 0, 0)), axis(z, 0, 0, 1));
}

} // namespace rmath
} // namespace engine
