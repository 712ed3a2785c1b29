#pragma once

namespace engine {

class Input;

/// What the window system said this frame besides input.
struct PumpResult {
    /// The player closed the window.
    bool quit = false;
    /// The drawable size changed; the render context has re-read it.
    bool resized = false;
    /// The system is short of memory and asks the program to let go of what it can.
    bool lowMemory = false;
};

/// The one place that reads the window system's event queue: input goes to an Input, window
/// changes to the render context. The frame loop calls Pump once per frame, before
/// Input::Update. It also tells the window system when an input field wants text.
class EventPump {
public:
    static PumpResult Pump(Input& input);
};

} // namespace engine
