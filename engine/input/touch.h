#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in this frame. Positions are in screen pixels with the origin at the
/// bottom-left corner and y up, so that "up" on the screen is a positive y.
struct Touch {
    /// Small and unique while the finger is down, then free for the next one. The mouse is 0.
    int fingerId = 0;
    Vector2 position;
    /// Where the finger first touched down.
    Vector2 startPosition;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    /// Seconds since this finger was last updated.
    float deltaTime = 0.0f;
    /// Quick taps at the same place, counted up from 1.
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    /// Input time at which the finger touched down.
    float startTime = 0.0f;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

} // namespace engine
