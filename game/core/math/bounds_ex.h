#pragma once

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"

namespace engine {
class Camera;
} // namespace engine

namespace Zarn {

/// Whether a box can be seen by a camera, by the out-codes of its corners in clip space, and
/// whether one box holds another. The view test is conservative: a box is hidden only when all
/// eight corners lie beyond the same clipping plane.
class BoundsEx {
public:
    /// `projection` and `worldToCamera` are the camera's two matrices.
    static bool IsBoundsInCamera(const engine::Bounds& bounds, const engine::Matrix4x4& projection,
                                 const engine::Matrix4x4& worldToCamera);
    /// The same with the side planes moved in normalised units: a positive `rightex` or `upex`
    /// widens the view, a positive `leftex` or `downex` narrows it.
    static bool IsBoundsInCameraEx(const engine::Bounds& bounds, const engine::Matrix4x4& projection,
                                   const engine::Matrix4x4& worldToCamera, float leftex, float rightex, float downex,
                                   float upex);
    static bool IsBoundsInCamera(const engine::Bounds& bounds, const engine::Camera& camera);
    static bool IsBoundsInCameraEx(const engine::Bounds& bounds, const engine::Camera& camera, float leftex,
                                   float rightex, float downex, float upex);
    /// Draws the box's twelve edges in `color` through every screen camera on the next drawn
    /// frame, while the renderer's world debug lines are on (`DebugLines::showWorldLines`).
    static void DrawBounds(const engine::Bounds& bounds, engine::Color color);

    /// Bits 1, 2, 4, 8, 16, 32 for a point left, right, below, above, before and beyond the view.
    static int ComputeOutCode(engine::Vector4 pos, const engine::Matrix4x4& projection);
    static int ComputeOutCodeEx(engine::Vector4 pos, const engine::Matrix4x4& projection, float leftex, float rightex,
                                float downex, float upex);

    /// True when every corner of `compareTo` lies inside `bounds` or on its faces.
    static bool IsBoundsContainsAnotherBounds(const engine::Bounds& bounds, const engine::Bounds& compareTo);
};

} // namespace Zarn
