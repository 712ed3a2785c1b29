/*
 * Fails a touch that moves too far, stays too long or gains a finger, and recognises it once all
 * fingers are up; ShouldDeliver then chains recognised taps and lets only the completing one
 * through.
 */
#include "engine/input/gestures/tap_recognizer.h"

namespace engine {

TapRecognizer::TapRecognizer() {
    eventName = "OnTap";
}

void TapRecognizer::OnBegin(TapGesture& gesture, const TouchList& touches) {
    gesture.position = touches.AveragePosition();
}

GestureState TapRecognizer::OnRecognize(TapGesture& gesture, const TouchList& touches) {
    if (touches.Empty()) {
        return GestureState::Recognized;
    }
    if (touches.Count() > requiredFingerCount) {
        return GestureState::Failed;
    }
    gesture.position = touches.AveragePosition();
    if (touches.AverageDistanceFromStart() > ToPixels(moveTolerance)) {
        return GestureState::Failed;
    }
    if (maxDuration > 0.0f && gesture.elapsedTime > maxDuration) {
        return GestureState::Failed;
    }
    return GestureState::InProgress;
}

bool TapRecognizer::ShouldDeliver(Gesture& gesture) {
    auto& tap = static_cast<TapGesture&>(gesture);
    const float now = gesture.startTime + gesture.elapsedTime;
    // The delay runs from one recognition to the next. With requiredTaps 2, nearby taps recognised
    // at 1.0 and 1.2 seconds count 1 and 2; at 1.0 and 1.4 they count 1 and 1.
    const bool follows = _taps > 0 && now - _lastTapTime <= maxDelayBetweenTaps &&
                         Vector2::Distance(tap.position, _lastTapPosition) <= ToPixels(maxDistanceBetweenTaps);
    _taps = follows ? _taps + 1 : 1;
    _lastTapTime = now;
    _lastTapPosition = tap.position;
    tap.taps = _taps;
    if (_taps < requiredTaps) {
        return false;
    }
    // Starting afresh keeps a third tap from completing another double tap.
    _taps = 0;
    return true;
}

} // namespace engine
