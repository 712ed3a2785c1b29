#pragma once

#include "engine/base/event.h"
#include "engine/render/image.h"

#include <functional>
#include <vector>

namespace engine {

class Engine;

/// The frame loop's drawing step. Attached to an engine, it runs every frame after the
/// late-frame hooks and before the end-of-frame hooks. On a frame that is to be drawn it applies
/// the world's light, draws every enabled camera in order of depth and shows the result; on
/// any other frame it only culls, so that visibility callbacks and culling groups move on
/// either way. The game draws every frame; the walk driver turns `drawEveryFrame` off and asks
/// for the frames it wants a picture of.
class FrameRenderer {
public:
    using Capture = std::function<void(const Image&)>;

    explicit FrameRenderer(Engine& engine);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    bool drawEveryFrame = true;

    /// Draws the next frame even when frames are not drawn as a rule.
    void DrawNextFrame() { _drawNext = true; }
    /// Draws the next frame and hands what is on the screen to `capture` before it is shown.
    void CaptureNextFrame(Capture capture);
    /// Raised on every drawn frame once the cameras have drawn, before the picture is read or
    /// shown: where layers drawn over the world (the interface) draw. The debug lines of the
    /// frame draw after it, over everything.
    static Event<>& AfterCameras();
    /// Raised on every drawn frame after the world's light is applied and before the cameras
    /// draw: where cameras that render on request (a water reflection) draw, from the poses the
    /// frame's late hooks left.
    static Event<>& BeforeCameras();
    /// The one attached last, while it lives; nullptr when none is.
    static FrameRenderer* Current();
    /// Frames drawn since it was attached.
    int FramesDrawn() const { return _framesDrawn; }
    /// Whether the frame now running will be drawn, so that work done only for the picture
    /// (queued draws) can be left out of a frame that is only culled.
    bool DrawsThisFrame() const { return drawEveryFrame || _drawNext || !_captures.empty(); }

private:
    void Step();

    Engine* _engine;
    int _stage = 0;
    bool _drawNext = false;
    std::vector<Capture> _captures;
    int _framesDrawn = 0;
};

} // namespace engine
