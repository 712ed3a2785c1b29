#pragma once

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

/// Swipes: a quick stroke, recognised when the fingers lift, that travelled at least
/// `minDistance` at `minVelocity` or faster and kept within `maxDeviation` degrees of its
/// first direction.
class SwipeRecognizer : public GestureRecognizerOf<SwipeGesture> {
public:
    SwipeRecognizer();

    /// In the recogniser's distance unit, and that unit per second.
    float minDistance = 1.0f;
    float minVelocity = 2.0f;
    float maxDuration = 1.0f;
    float maxDeviation = 25.0f;

protected:
    void OnBegin(SwipeGesture& gesture, const TouchList& touches) override;
    GestureState OnRecognize(SwipeGesture& gesture, const TouchList& touches) override;
};

} // namespace engine
