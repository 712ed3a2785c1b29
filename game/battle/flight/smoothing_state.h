#pragma once

namespace Zarn {

/// What the flight's smoothing step remembers of one quantity between frames: its last target,
/// its velocity, and where and how long ago its current acceleration period began.
struct SmoothingState {
    float lastS = 0.0f;
    float lastV = 0.0f;
    float accStartS = 0.0f;
    float accTime = 0.0f;
};

} // namespace Zarn
