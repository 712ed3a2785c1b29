/*
 * Follows a stroke from its start and decides each frame whether it goes on, fails or is
 * recognised. CanBegin admits the touches, OnBegin sets the segment's origin, and OnRecognize
 * measures travel and turning until Recognize fills in the directions. The set of held clusters
 * links the segments of one unbroken stroke: OnRecognize writes it and the next OnBegin reads it.
 */
#include "game/battle/input/present_swipe_recognizer.h"

#include "engine/input/gestures/gesture_hub.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {
constexpr float kMinBeginDistance = 0.5f;
constexpr float kSameDirectionTolerance = 0.35f;
} // namespace

PresentSwipeRecognizer::PresentSwipeRecognizer() {
    eventName = kEventName;
    UpdateParam();
}

// Must run again after a change to the distances or their unit, since recognition compares only
// the pixel values.
void PresentSwipeRecognizer::UpdateParam() {
    minDistanceInPixels = ToPixels(MinDistance);
    maxDistanceInPixels = ToPixels(MaxDistance);
}

bool PresentSwipeRecognizer::CanBegin(PresentSwipeGesture&, const engine::TouchList& touches) {
    return DefaultCanBegin(touches) && touches.AverageDistanceFromStart() >= kMinBeginDistance && touches.AllMoving() &&
           touches.MovingInSameDirection(kSameDirectionTolerance);
}

void PresentSwipeRecognizer::OnBegin(PresentSwipeGesture& gesture, const engine::TouchList& touches) {
    gesture.holdOn = _heldClusters.contains(gesture.clusterId);
    gesture.position = touches.AveragePosition();
    gesture.initPosition = touches.AverageStartPosition();
    // After a segment recognised with the finger down, the next is measured from the current
    // position; measured from the touch-down point, it would count the old travel again.
    gesture.startPosition = gesture.holdOn ? gesture.position : gesture.initPosition;
    gesture.prePosition = gesture.position;
    gesture.move = {};
    gesture.MoveCounter = 0;
    gesture.Deviation = 0.0f;
    gesture.frameVelocity = gesture.lastFrameVelocity = gesture.velocity = 0.0f;
    gesture.direction = engine::SwipeDirection::None;
}

engine::GestureState PresentSwipeRecognizer::OnRecognize(PresentSwipeGesture& gesture,
                                                         const engine::TouchList& touches) {
    if (touches.Count() == requiredFingerCount) {
        const engine::Vector2 oldMove = gesture.move;
        gesture.position = touches.AveragePosition();
        gesture.move = gesture.position - gesture.startPosition;
        const float distance = gesture.move.Magnitude();
        // Checked before the turning, so a stroke that has gone far enough is recognised even if
        // it bent. With the class defaults, 0.5 and 0, the second condition is false and strokes
        // are recognised only on lifting.
        if (distance > maxDistanceInPixels && maxDistanceInPixels > minDistanceInPixels) {
            gesture.holdOn = true;
            _heldClusters.insert(gesture.clusterId);
            return Recognize(gesture);
        }
        if (distance > kDeviationStartPixels && gesture.MoveCounter > 2) {
            // The turns are signed, so a wobble of +15 and -15 degrees cancels out, while two
            // turns of +15 add up to 30 and fail the default limit of 25.
            gesture.Deviation += engine::Vector2::SignedAngle(oldMove, gesture.move);
            if (std::fabs(gesture.Deviation) > MaxDeviation)
                return engine::GestureState::Failed;
        }
        const float frameTime = Hub() != nullptr ? Hub()->DeltaTime() : 0.0f;
        const float frameDistance = engine::Vector2::Distance(gesture.prePosition, gesture.position);
        gesture.frameVelocity = gesture.lastFrameVelocity = frameTime > 0.0f ? frameDistance / frameTime : 0.0f;
        gesture.prePosition = gesture.position;
        gesture.velocity = gesture.elapsedTime > 0.0f ? distance / gesture.elapsedTime : 0.0f;
        ++gesture.MoveCounter;
        return engine::GestureState::InProgress;
    }
    // A finger lifted or joined: the stroke ends here.
    gesture.holdOn = false;
    _heldClusters.erase(gesture.clusterId);
    if (touches.Count() > requiredFingerCount)
        return engine::GestureState::Failed;
    // The move is the one from the last frame with the finger down, as this branch does not update
    // it.
    if (gesture.move.Magnitude() < std::max(1.0f, minDistanceInPixels))
        return engine::GestureState::Failed;
    return Recognize(gesture);
}

engine::GestureState PresentSwipeRecognizer::Recognize(PresentSwipeGesture& gesture) {
    gesture.direction = engine::SwipeDirectionOf(gesture.move);
    const float angle = std::atan2(gesture.move.y, gesture.move.x) * 57.29578f;
    // Brings the angle into 0 to 360: a move of (-10, -10) gives -135, then 225, which is Left.
    // Straight up or down counts as Right.
    const float turned = angle < 0.0f ? angle + 360.0f : angle;
    gesture.subHorizDirection =
        turned > 90.0f && turned < 270.0f ? engine::SwipeDirection::Left : engine::SwipeDirection::Right;
    return engine::GestureState::Recognized;
}

} // namespace Zarn
