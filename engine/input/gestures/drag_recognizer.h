#pragma once

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

/// Drags: the fingers move together by more than `moveTolerance`; continuous until the number
/// of fingers changes.
class DragRecognizer : public GestureRecognizerOf<DragGesture> {
public:
    DragRecognizer();

    float moveTolerance = 0.25f;
    /// With several fingers, how far their directions may differ (1 − cosine).
    float directionTolerance = 0.35f;

    bool IsContinuous() const override { return true; }

protected:
    bool CanBegin(DragGesture& gesture, const TouchList& touches) override;
    void OnBegin(DragGesture& gesture, const TouchList& touches) override;
    GestureState OnRecognize(DragGesture& gesture, const TouchList& touches) override;
};

} // namespace engine
