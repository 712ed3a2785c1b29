#include "game/core/math/bounds_ex.h"

#include "engine/render/camera.h"

#include <array>

namespace Zarn {

using engine::Bounds;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {

using Signs = std::array<Vector3, 8>;

// The corner orders of the two tests; the containment test stops at its first miss.
constexpr Signs kViewCorners = {
    {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, 1}, {1, 1, -1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}};
constexpr Signs kContainCorners = {
    {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}};

Vector3 Corner(const Bounds& bounds, Vector3 sign) {
    return bounds.center + Vector3::Scale(bounds.extents, sign);
}

// The side planes in units of w: x from left to right, y from down to up; z always −w to w.
struct Planes {
    float left = -1.0f;
    float right = 1.0f;
    float down = -1.0f;
    float up = 1.0f;
};

int OutCode(Vector4 pos, const Matrix4x4& projection, const Planes& planes) {
    const Vector4 c = projection * pos;
    int code = 0;
    if (c.x < planes.left * c.w)
        code |= 1;
    if (c.x > planes.right * c.w)
        code |= 2;
    if (c.y < planes.down * c.w)
        code |= 4;
    if (c.y > planes.up * c.w)
        code |= 8;
    if (c.z < -c.w)
        code |= 16;
    if (c.z > c.w)
        code |= 32;
    return code;
}

Planes Extended(float leftex, float rightex, float downex, float upex) {
    return {leftex - 1.0f, rightex + 1.0f, downex - 1.0f, upex + 1.0f};
}

bool InView(const Bounds& bounds, const Matrix4x4& clip, const Planes& planes) {
    int common = ~0;
    for (const Vector3& sign : kViewCorners)
        common &= OutCode(Vector4::Point(Corner(bounds, sign)), clip, planes);
    return common == 0;
}

} // namespace

bool BoundsEx::IsBoundsInCamera(const Bounds& bounds, const Matrix4x4& projection, const Matrix4x4& worldToCamera) {
    return InView(bounds, projection * worldToCamera, Planes{});
}

bool BoundsEx::IsBoundsInCameraEx(const Bounds& bounds, const Matrix4x4& projection, const Matrix4x4& worldToCamera,
                                  float leftex, float rightex, float downex, float upex) {
    return InView(bounds, projection * worldToCamera, Extended(leftex, rightex, downex, upex));
}

bool BoundsEx::IsBoundsInCamera(const Bounds& bounds, const engine::Camera& camera) {
    return InView(bounds, camera.ViewProjectionMatrix(), Planes{});
}

bool BoundsEx::IsBoundsInCameraEx(const Bounds& bounds, const engine::Camera& camera, float leftex, float rightex,
                                  float downex, float upex) {
    return InView(bounds, camera.ViewProjectionMatrix(), Extended(leftex, rightex, downex, upex));
}

int BoundsEx::ComputeOutCode(Vector4 pos, const Matrix4x4& projection) {
    return OutCode(pos, projection, Planes{});
}

int BoundsEx::ComputeOutCodeEx(Vector4 pos, const Matrix4x4& projection, float leftex, float rightex, float downex,
                               float upex) {
    return OutCode(pos, projection, Extended(leftex, rightex, downex, upex));
}

bool BoundsEx::IsBoundsContainsAnotherBounds(const Bounds& bounds, const Bounds& compareTo) {
    for (const Vector3& sign : kContainCorners) {
        if (!bounds.Contains(Corner(compareTo, sign)))
            return false;
    }
    return true;
}

} // namespace Zarn
