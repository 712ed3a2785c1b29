#pragma once

#include "engine/input/touch.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GestureRecognizer;

enum class DistanceUnit : std::uint8_t { Pixels, Inches, Centimeters };

/// Eight-way swipe directions, as flags so that a recogniser can accept several.
enum class SwipeDirection : std::uint32_t {
    None = 0,
    Right = 1,
    Left = 2,
    Up = 4,
    Down = 8,
    UpperLeftDiagonal = 16,
    UpperRightDiagonal = 32,
    LowerRightDiagonal = 64,
    LowerLeftDiagonal = 128,
};

/// The direction of a movement on the screen: eight 45° sectors centred on right, upper-right,
/// up and so on, measured counter-clockwise from the x axis. A zero movement has none.
SwipeDirection SwipeDirectionOf(Vector2 move);

enum class GestureState : std::uint8_t { Ready, InProgress, Recognized, Failed };
/// Where a continuous gesture (drag, pinch, twist) stands when it is delivered.
enum class GesturePhase : std::uint8_t { None, Started, Updated, Ended };

/// The fingers of one gesture in this frame, with the averages that recognisers test.
class TouchList {
public:
    TouchList() = default;
    explicit TouchList(std::vector<Touch> touches) : _touches(std::move(touches)) {}

    int Count() const { return static_cast<int>(_touches.size()); }
    bool Empty() const { return _touches.empty(); }
    const Touch& operator[](int index) const { return _touches[static_cast<std::size_t>(index)]; }
    auto begin() const { return _touches.begin(); }
    auto end() const { return _touches.end(); }

    Vector2 AveragePosition() const;
    Vector2 AverageStartPosition() const;
    float AverageDistanceFromStart() const;
    /// Every finger moved this frame.
    bool AllMoving() const;
    /// The fingers' movements this frame point the same way: each one's direction is within
    /// `tolerance` (1 − cosine) of their mean direction.
    bool MovingInSameDirection(float tolerance) const;
    /// Distance between the first two fingers; 0 with fewer.
    float Gap() const;

private:
    std::vector<Touch> _touches;
};

/// One gesture as its recogniser follows it and its handlers receive it.
class Gesture {
public:
    virtual ~Gesture() = default;

    GestureRecognizer* recognizer = nullptr;
    int clusterId = 0;
    TouchList fingers;
    Vector2 startPosition;
    Vector2 position;
    float startTime = 0.0f;
    float elapsedTime = 0.0f;
    GestureState state = GestureState::Ready;
    GesturePhase phase = GesturePhase::None;
    /// Set by a continuous recogniser when this frame changed the gesture; only then is an
    /// update delivered.
    bool changed = false;

    /// The handler name of the recogniser that made it.
    const std::string& EventName() const;

    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
};

class TapGesture : public Gesture {
public:
    /// Taps in a row at this place, up to the recogniser's count.
    int taps = 0;
};

class SwipeGesture : public Gesture {
public:
    Vector2 move;
    SwipeDirection direction = SwipeDirection::None;
    /// Pixels per second over the whole swipe.
    float velocity = 0.0f;
};

class DragGesture : public Gesture {
public:
    Vector2 deltaMove;
    Vector2 totalMove;
};

class LongPressGesture : public Gesture {};

class PinchGesture : public Gesture {
public:
    /// Change of the gap between the fingers this frame, pixels; positive when they part.
    float delta = 0.0f;
    float gap = 0.0f;
};

class TwistGesture : public Gesture {
public:
    /// Turn of the line between the fingers this frame, degrees, counter-clockwise positive.
    float deltaRotation = 0.0f;
    float totalRotation = 0.0f;
    /// From the first finger to the second, at the last step.
    Vector2 line;
};

} // namespace engine
