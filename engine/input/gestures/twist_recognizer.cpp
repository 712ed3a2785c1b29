/*
 * Measures in degrees how the line from the first touch to the second turns: CanBegin compares it
 * with the line at touch-down, OnBegin reports that whole turn at once, and OnRecognize adds the
 * turn since the previous call.
 */
#include "engine/input/gestures/twist_recognizer.h"

namespace engine {

namespace {

Vector2 Line(const TouchList& touches) {
    return touches[1].position - touches[0].position;
}
Vector2 StartLine(const TouchList& touches) {
    return touches[1].startPosition - touches[0].startPosition;
}

} // namespace

TwistRecognizer::TwistRecognizer() {
    eventName = "OnTwist";
    requiredFingerCount = 2;
}

bool TwistRecognizer::CanBegin(TwistGesture&, const TouchList& touches) {
    return touches.Count() == 2 && std::abs(Vector2::SignedAngle(StartLine(touches), Line(touches))) >= minRotation;
}

void TwistRecognizer::OnBegin(TwistGesture& gesture, const TouchList& touches) {
    gesture.totalRotation = Vector2::SignedAngle(StartLine(touches), Line(touches));
    gesture.deltaRotation = gesture.totalRotation;
    gesture.line = Line(touches);
}

GestureState TwistRecognizer::OnRecognize(TwistGesture& gesture, const TouchList& touches) {
    // A lifted or third finger completes the twist instead of failing it.
    if (touches.Count() != 2) {
        gesture.deltaRotation = 0.0f;
        return GestureState::Recognized;
    }
    const Vector2 line = Line(touches);
    gesture.deltaRotation = Vector2::SignedAngle(gesture.line, line);
    // Summing the turns keeps the total in step with the deltas: a start of 6 degrees, then 3 and
    // -4, gives 5.
    gesture.totalRotation += gesture.deltaRotation;
    gesture.position = touches.AveragePosition();
    gesture.changed = gesture.deltaRotation != 0.0f;
    gesture.line = line;
    return GestureState::InProgress;
}

} // namespace engine
