/*
 * Follows a stroke while its fingers are down and judges it when one lifts. OnBegin takes the
 * first move; OnRecognize fails the stroke early for an extra finger, a bent path or too much
 * time, and leaves distance and speed to the lift.
 */
#include "engine/input/gestures/swipe_recognizer.h"

namespace engine {

SwipeRecognizer::SwipeRecognizer() {
    eventName = "OnSwipe";
}

void SwipeRecognizer::OnBegin(SwipeGesture& gesture, const TouchList& touches) {
    gesture.position = touches.AveragePosition();
    gesture.move = gesture.position - gesture.startPosition;
}

GestureState SwipeRecognizer::OnRecognize(SwipeGesture& gesture, const TouchList& touches) {
    if (touches.Count() > requiredFingerCount) {
        return GestureState::Failed;
    }
    if (touches.Count() == requiredFingerCount) {
        gesture.position = touches.AveragePosition();
        const Vector2 move = gesture.position - gesture.startPosition;
        // The first direction is taken once the stroke is long enough to have one.
        if (gesture.move.Magnitude() >= ToPixels(minDistance) * 0.5f &&
            std::abs(Vector2::SignedAngle(gesture.move, move)) > maxDeviation) {
            return GestureState::Failed;
        }
        // Until the stored move reaches half of minDistance it is replaced on each call, then it
        // is frozen as the reference. With minDistance worth 100 pixels, a move of 60 fixes it.
        if (gesture.move.Magnitude() < ToPixels(minDistance) * 0.5f) {
            gesture.move = move;
        }
        return gesture.elapsedTime > maxDuration ? GestureState::Failed : GestureState::InProgress;
    }
    // A lifted finger may be gone, so the last position measured with the full count is used.
    gesture.move = gesture.position - gesture.startPosition;
    const float distance = gesture.move.Magnitude();
    gesture.velocity = gesture.elapsedTime > 0.0f ? distance / gesture.elapsedTime : 0.0f;
    if (distance < ToPixels(minDistance) || gesture.velocity < ToPixels(minVelocity)) {
        return GestureState::Failed;
    }
    gesture.direction = SwipeDirectionOf(gesture.move);
    return GestureState::Recognized;
}

} // namespace engine
