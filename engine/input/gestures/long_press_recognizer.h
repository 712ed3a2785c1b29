#pragma once

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

/// Long presses: fingers held still for `duration` seconds; recognised while they are down.
class LongPressRecognizer : public GestureRecognizerOf<LongPressGesture> {
public:
    LongPressRecognizer();

    float duration = 1.0f;
    float moveTolerance = 0.5f;

protected:
    void OnBegin(LongPressGesture& gesture, const TouchList& touches) override;
    GestureState OnRecognize(LongPressGesture& gesture, const TouchList& touches) override;
};

} // namespace engine
