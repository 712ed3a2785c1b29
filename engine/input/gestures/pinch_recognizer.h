#pragma once

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

/// Pinches: two fingers whose gap has changed by `minDelta` since they touched down;
/// continuous while both stay down.
class PinchRecognizer : public GestureRecognizerOf<PinchGesture> {
public:
    PinchRecognizer();

    float minDelta = 0.2f;

    bool IsContinuous() const override { return true; }

protected:
    bool CanBegin(PinchGesture& gesture, const TouchList& touches) override;
    void OnBegin(PinchGesture& gesture, const TouchList& touches) override;
    GestureState OnRecognize(PinchGesture& gesture, const TouchList& touches) override;
};

} // namespace engine
