#pragma once

namespace engine {

struct PumpResult;

/// What the devices do once a frame around the scene's hooks: before them the window system's
/// events become this frame's input and gestures; after them the frame's contacts reach their
/// listeners and sound follows what moved. The desktop program (engine/app) runs them as frame
/// stages: Begin before the frame's hooks, End after the late-frame hooks and before drawing.
class DeviceFrame {
public:
    /// `time` is unscaled input time in seconds.
    static PumpResult Begin(float time);
    /// `unscaledDeltaTime` advances sound, which does not stop for a paused game.
    static void End(float unscaledDeltaTime);
};

} // namespace engine
