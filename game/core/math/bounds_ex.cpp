/*
 * Tests boxes against a view volume and against each other by their eight corners, and draws box
 * edges as debug lines. The view tests join projection and camera into one clip matrix, turn each
 * corner into a bit mask of the planes it lies beyond, and AND the masks together. The plain and
 * the Ex variants share that path and differ only in the side planes they pass. Nothing is kept
 * between calls except the line material, which is built once.
 */
#include "game/core/math/bounds_ex.h"

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

#include <array>
#include <memory>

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

// Compares against multiples of w instead of dividing by it, so a zero w needs no special case.
// With a negative w opposite bits can be set together: x 0 and w -1 give both 1 and 2.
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

// Offsets are added to the plain planes at -1 and 1, so four zeros give the unextended view. A
// leftex of -0.5 moves the left plane out to -1.5, while a rightex of 0.5 moves the right one out
// to 1.5.
Planes Extended(float leftex, float rightex, float downex, float upex) {
    return {leftex - 1.0f, rightex + 1.0f, downex - 1.0f, upex + 1.0f};
}

bool InView(const Bounds& bounds, const Matrix4x4& clip, const Planes& planes) {
    // Starts with all bits set so that the first corner's code passes through the AND unchanged.
    // Codes 1 and 5 leave 1, a shared plane that hides the box; codes 1 and 2 leave 0, which
    // counts as in view.
    int common = ~0;
    for (const Vector3& sign : kViewCorners)
        common &= OutCode(Vector4::Point(Corner(bounds, sign)), clip, planes);
    return common == 0;
}

} // namespace

bool BoundsEx::IsBoundsInCamera(const Bounds& bounds, const Matrix4x4& projection, const Matrix4x4& worldToCamera) {
    // The corners are world positions and the matrix stands left of the vector, so worldToCamera
    // has to be the right-hand factor to apply first.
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

// Only this one matrix is applied, so pos must already be in the space it maps from, with its w
// set by the caller.
int BoundsEx::ComputeOutCode(Vector4 pos, const Matrix4x4& projection) {
    return OutCode(pos, projection, Planes{});
}

int BoundsEx::ComputeOutCodeEx(Vector4 pos, const Matrix4x4& projection, float leftex, float rightex, float downex,
                               float upex) {
    return OutCode(pos, projection, Extended(leftex, rightex, downex, upex));
}

bool BoundsEx::IsBoundsContainsAnotherBounds(const Bounds& bounds, const Bounds& compareTo) {
    // A box is convex, so having all eight corners inside is enough to have the whole of it
    // inside.
    for (const Vector3& sign : kContainCorners) {
        if (!bounds.Contains(Corner(compareTo, sign)))
            return false;
    }
    return true;
}

void BoundsEx::DrawBounds(const Bounds& bounds, engine::Color color) {
    if (!engine::DebugLines::showWorldLines)
        return;
    // Corners numbered by bits: 1 is +x, 2 is +y, 4 is +z. An edge joins corners one bit apart.
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        corners[i] =
            bounds.center + Vector3{sign.x * bounds.extents.x, sign.y * bounds.extents.y, sign.z * bounds.extents.z};
    }
    std::array<Vector3, 24> edges;
    std::size_t n = 0;
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Taking an edge only from the end whose bit is clear lists it once: corner 0 gives
            // 0-1, 0-2 and 0-4, corner 7 gives none. That makes 12 edges and fills the 24 points
            // exactly.
            if ((i & bit) == 0) {
                edges[n++] = corners[i];
                edges[n++] = corners[i | bit];
            }
        }
    }
    // Built on the first call that gets past the switch above and shared by later ones. It stays
    // white because the box's colour travels with the edges.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
        m->SetMainColor(engine::Color{1, 1, 1, 1});
        return m;
    }();
    engine::DebugLines::AddWorld(edges, color, material);
}

} // namespace Zarn
