#pragma once

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class RenderTexture;
struct Mat4;

/// Draws canvases. The frame loop calls `RenderOverlays` after every camera has drawn, and
/// `RenderCameraCanvases` at the end of each camera's pass, for the camera and world canvases
/// that camera sees. Both first run the canvas update when something is dirty. Each batch is
/// one draw call; `DrawCalls` counts those of the last frame's UI.
class UIRenderer {
public:
    /// Draws the overlay canvases onto the screen, or into `target` (for screenshots); the
    /// canvases size themselves to `Screen`, which the caller keeps at the target's size.
    static void RenderOverlays(const std::shared_ptr<RenderTexture>& target = nullptr);
    static void RenderCameraCanvases(const Camera& camera);
    /// Draws one canvas' batches with a view-projection of its own.
    static int RenderCanvas(Canvas& canvas, const Mat4& viewProjection);
    /// UI draw calls since `RenderOverlays` last began.
    static int DrawCalls();
};

} // namespace engine
