#pragma once

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class RenderTexture;
struct Matrix4x4;

/// Draws canvases. Once the frame's cameras have drawn, the frame renderer's after-cameras
/// step draws each enabled camera's camera and world canvases into its target, then the
/// overlay canvases onto the screen. Both run the canvas update first. Each batch is one draw
/// call; `DrawCalls` counts those of the last frame's UI.
class UIRenderer {
public:
    /// Draws the overlay canvases onto the screen, or into `target` (for screenshots); the
    /// canvases size themselves to `Screen`, which the caller keeps at the target's size.
    static void RenderOverlays(const std::shared_ptr<RenderTexture>& target = nullptr);
    /// Returns the draw calls made.
    static int RenderCameraCanvases(const Camera& camera);
    /// Draws one canvas' batches with a view-projection of its own.
    static int RenderCanvas(Canvas& canvas, const Matrix4x4& viewProjection);
    /// UI draw calls since `RenderOverlays` last began.
    static int DrawCalls();
    /// Joins the frame renderer's drawing; canvases call it when they become active.
    static void Attach();
};

} // namespace engine
