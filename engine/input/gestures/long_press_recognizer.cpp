/*
 * Recognises fingers held in place for long enough, failing as soon as their number changes or
 * they stray too far on average.
 */
#include "engine/input/gestures/long_press_recognizer.h"

namespace engine {

LongPressRecognizer::LongPressRecognizer() {
    eventName = "OnLongPress";
}

void LongPressRecognizer::OnBegin(LongPressGesture& gesture, const TouchList& touches) {
    gesture.position = touches.AveragePosition();
}

GestureState LongPressRecognizer::OnRecognize(LongPressGesture& gesture, const TouchList& touches) {
    if (touches.Count() != requiredFingerCount || touches.AverageDistanceFromStart() > ToPixels(moveTolerance)) {
        return GestureState::Failed;
    }
    gesture.position = touches.AveragePosition();
    // The elapsed time is set by the base class just before this call, counted from the step that
    // began the gesture.
    return gesture.elapsedTime >= duration ? GestureState::Recognized : GestureState::InProgress;
}

} // namespace engine
