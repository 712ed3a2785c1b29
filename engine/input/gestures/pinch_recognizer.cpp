/*
 * Turns the gap between two touches into a pinch: CanBegin compares it with the gap between their
 * start positions, OnBegin reports the whole change so far, and OnRecognize then reports the
 * change since its previous call.
 */
#include "engine/input/gestures/pinch_recognizer.h"

namespace engine {

namespace {

float StartGap(const TouchList& touches) {
    return Vector2::Distance(touches[0].startPosition, touches[1].startPosition);
}

} // namespace

PinchRecognizer::PinchRecognizer() {
    eventName = "OnPinch";
    requiredFingerCount = 2;
}

bool PinchRecognizer::CanBegin(PinchGesture&, const TouchList& touches) {
    return touches.Count() == 2 && std::abs(touches.Gap() - StartGap(touches)) >= ToPixels(minDelta);
}

void PinchRecognizer::OnBegin(PinchGesture& gesture, const TouchList& touches) {
    gesture.gap = touches.Gap();
    gesture.delta = gesture.gap - StartGap(touches);
}

GestureState PinchRecognizer::OnRecognize(PinchGesture& gesture, const TouchList& touches) {
    // Lifting a finger or adding a third ends the pinch as a success, with no change left to
    // report.
    if (touches.Count() != 2) {
        gesture.delta = 0.0f;
        return GestureState::Recognized;
    }
    const float gap = touches.Gap();
    gesture.delta = gap - gesture.gap;
    gesture.gap = gap;
    gesture.position = touches.AveragePosition();
    gesture.changed = gesture.delta != 0.0f;
    return GestureState::InProgress;
}

} // namespace engine
