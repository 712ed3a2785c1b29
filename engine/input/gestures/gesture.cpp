/*
 * Holds the geometry that recognisers test: swipe directions and averages over the fingers of a
 * cluster.
 */
#include "engine/input/gestures/gesture.h"

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

SwipeDirection SwipeDirectionOf(Vector2 move) {
    if (move == Vector2{}) {
        return SwipeDirection::None;
    }
    static constexpr SwipeDirection kSectors[] = {
        SwipeDirection::Right, SwipeDirection::UpperRightDiagonal,
        SwipeDirection::Up,    SwipeDirection::UpperLeftDiagonal,
        SwipeDirection::Left,  SwipeDirection::LowerLeftDiagonal,
        SwipeDirection::Down,  SwipeDirection::LowerRightDiagonal,
    };
    constexpr float kDegrees = 57.29578f;
    float angle = std::atan2(move.y, move.x) * kDegrees;
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    // Adding half a sector centres each one on its direction. A move of (1, -1) has angle 315, and
    // 337.5 / 45 floors to 7, the lower right diagonal. At 350 degrees the quotient floors to 8,
    // which the remainder wraps to 0, right.
    const int sector = static_cast<int>(std::floor((angle + 22.5f) / 45.0f)) % 8;
    return kSectors[sector];
}

Vector2 TouchList::AveragePosition() const {
    Vector2 sum;
    for (const Touch& touch : _touches) {
        sum += touch.position;
    }
    // An empty list returns the zero sum and avoids dividing by zero.
    return Empty() ? sum : sum / static_cast<float>(Count());
}

Vector2 TouchList::AverageStartPosition() const {
    Vector2 sum;
    for (const Touch& touch : _touches) {
        sum += touch.startPosition;
    }
    return Empty() ? sum : sum / static_cast<float>(Count());
}

float TouchList::AverageDistanceFromStart() const {
    float sum = 0.0f;
    for (const Touch& touch : _touches) {
        sum += Vector2::Distance(touch.position, touch.startPosition);
    }
    return Empty() ? 0.0f : sum / static_cast<float>(Count());
}

bool TouchList::AllMoving() const {
    return !Empty() && std::all_of(_touches.begin(), _touches.end(),
                                   [](const Touch& touch) { return touch.deltaPosition != Vector2{}; });
}

bool TouchList::MovingInSameDirection(float tolerance) const {
    Vector2 mean;
    for (const Touch& touch : _touches) {
        // Directions are normalised before they are summed, so a fast finger weighs no more than a
        // slow one.
        mean += touch.deltaPosition.Normalized();
    }
    mean = mean.Normalized();
    // Fingers moving in exactly opposite directions cancel out and leave no mean to compare with.
    if (mean == Vector2{}) {
        return false;
    }
    return std::all_of(_touches.begin(), _touches.end(), [&](const Touch& touch) {
        // A tolerance of 0.35 asks for a cosine of at least 0.65, about 49 degrees either side of
        // the mean.
        return Vector2::Dot(touch.deltaPosition.Normalized(), mean) >= 1.0f - tolerance;
    });
}

float TouchList::Gap() const {
    return Count() < 2 ? 0.0f : Vector2::Distance(_touches[0].position, _touches[1].position);
}

const std::string& Gesture::EventName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return recognizer != nullptr ? recognizer->eventName : kNone;
}

} // namespace engine
