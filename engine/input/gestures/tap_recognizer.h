#pragma once

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

/// Taps: fingers that touch down and lift again soon, without moving far. With
/// `requiredTaps` 2 it recognises double taps: the second tap must come within
/// `maxDelayBetweenTaps` and `maxDistanceBetweenTaps` of the first.
class TapRecognizer : public GestureRecognizerOf<TapGesture> {
public:
    TapRecognizer();

    int requiredTaps = 1;
    /// In the recogniser's distance unit.
    float moveTolerance = 0.5f;
    float maxDistanceBetweenTaps = 1.0f;
    /// Seconds a finger may stay down; 0 for no limit.
    float maxDuration = 0.5f;
    float maxDelayBetweenTaps = 0.3f;

protected:
    void OnBegin(TapGesture& gesture, const TouchList& touches) override;
    GestureState OnRecognize(TapGesture& gesture, const TouchList& touches) override;
    bool ShouldDeliver(Gesture& gesture) override;

private:
    int _taps = 0;
    float _lastTapTime = 0.0f;
    Vector2 _lastTapPosition;
};

} // namespace engine
