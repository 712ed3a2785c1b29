#pragma once

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

/// Twists: two fingers whose connecting line has turned by `minRotation` degrees since they
/// touched down; continuous while both stay down.
class TwistRecognizer : public GestureRecognizerOf<TwistGesture> {
public:
    TwistRecognizer();

    float minRotation = 5.0f;

    bool IsContinuous() const override { return true; }

protected:
    bool CanBegin(TwistGesture& gesture, const TouchList& touches) override;
    void OnBegin(TwistGesture& gesture, const TouchList& touches) override;
    GestureState OnRecognize(TwistGesture& gesture, const TouchList& touches) override;
};

} // namespace engine
