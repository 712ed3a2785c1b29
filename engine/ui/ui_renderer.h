#pragma once

#include <vector>

namespace engine {

class Camera;
class Canvas;
struct Mat4;

/// Draws canvases. The frame loop calls `RenderOverlays` after every camera has drawn, and
/// `RenderCameraCanvases` at the end of each camera's pass, for the camera and world canvases
/// that camera sees. Both first run the canvas update when something is dirty. Each batch is
/// one draw call; `DrawCalls` counts those of the last frame's UI.
class UIRenderer {
public:
    static void RenderOverlays();
    static void RenderCameraCanvases(const Camera& camera);
    /// Draws one canvas' batches with a view-projection of its own.
    static int RenderCanvas(Canvas& canvas, const Mat4& viewProjection);
    /// UI draw calls since `RenderOverlays` last began.
    static int DrawCalls();
};

} // namespace engine
