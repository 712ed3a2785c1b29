/*
 * Follows the average position of the fingers: a drag begins once they have travelled far enough
 * from where they touched down, and several fingers must also move the same way.
 */
#include "engine/input/gestures/drag_recognizer.h"

namespace engine {

DragRecognizer::DragRecognizer() {
    eventName = "OnDrag";
}

bool DragRecognizer::CanBegin(DragGesture&, const TouchList& touches) {
    if (!DefaultCanBegin(touches) || touches.AverageDistanceFromStart() < ToPixels(moveTolerance)) {
        return false;
    }
    return touches.Count() == 1 || (touches.AllMoving() && touches.MovingInSameDirection(directionTolerance));
}

void DragRecognizer::OnBegin(DragGesture& gesture, const TouchList& touches) {
    gesture.position = touches.AveragePosition();
    gesture.totalMove = gesture.position - gesture.startPosition;
    // The first delta covers all the travel made before the drag began, so adding up the deltas
    // gives totalMove.
    gesture.deltaMove = gesture.totalMove;
}

GestureState DragRecognizer::OnRecognize(DragGesture& gesture, const TouchList& touches) {
    if (touches.Count() != requiredFingerCount) {
        // Step delivers this result as the end of the drag; a zero delta keeps handlers from
        // applying the last movement twice.
        gesture.deltaMove = {};
        return GestureState::Recognized;
    }
    const Vector2 position = touches.AveragePosition();
    gesture.deltaMove = position - gesture.position;
    gesture.position = position;
    gesture.totalMove = position - gesture.startPosition;
    gesture.changed = gesture.deltaMove != Vector2{};
    return GestureState::InProgress;
}

} // namespace engine
