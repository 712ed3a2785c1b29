#pragma once

namespace engine {

struct PumpResult;

/// What the devices do once a frame around the scene's hooks: before them the window system's
/// events become this frame's input and gestures; after them the frame's contacts reach their
/// listeners and sound follows what moved.
// PENDING(scene): the frame loop calls DeviceFrame::Begin before its frame hooks, End after late-frame hooks
class DeviceFrame {
public:
    /// `time` is unscaled input time in seconds.
    static PumpResult Begin(float time);
    /// `unscaledDeltaTime` advances sound, which does not stop for a paused game.
    static void End(float unscaledDeltaTime);
};

} // namespace engine
