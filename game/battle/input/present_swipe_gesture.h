#pragma once

#include "engine/input/gestures/gesture.h"
#include "engine/math/vector.h"

#include <cstdint>

namespace Zarn {

/// A swipe recognised while the finger still moves, as soon as it has travelled a short way, so
/// that a manoeuvre starts without waiting for the finger to lift. Positions and speeds are in
/// screen pixels; `startPosition` is where the current segment began.
class PresentSwipeGesture : public engine::Gesture {
public:
    /// Offset of the current position from the segment's start.
    engine::Vector2 move;
    /// Where the finger first touched down.
    engine::Vector2 initPosition;
    engine::Vector2 prePosition;
    /// A segment was recognised while the finger stayed down; the next one starts where it is.
    bool holdOn = false;
    float frameVelocity = 0.0f;
    float lastFrameVelocity = 0.0f;
    /// Length of `move` over the gesture's elapsed time.
    float velocity = 0.0f;
    engine::SwipeDirection direction = engine::SwipeDirection::None;
    /// Left when `move` points into the left half (strictly between 90° and 270°), else Right.
    engine::SwipeDirection subHorizDirection = engine::SwipeDirection::Right;
    std::int32_t MoveCounter = 0;
    /// Accumulated signed turning of `move`, degrees.
    float Deviation = 0.0f;

    engine::Vector2 Move() const { return move; }
    engine::Vector2 InitPosition() const { return initPosition; }
    engine::Vector2 PrePosition() const { return prePosition; }
    bool HoldOn() const { return holdOn; }
    float FrameVelocity() const { return frameVelocity; }
    float LastFrameVelocity() const { return lastFrameVelocity; }
    float Velocity() const { return velocity; }
    engine::SwipeDirection Direction() const { return direction; }
    engine::SwipeDirection SubHorizDirection() const { return subHorizDirection; }
};

} // namespace Zarn
