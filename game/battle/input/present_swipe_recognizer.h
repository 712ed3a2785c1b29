#pragma once

#include "engine/input/gestures/gesture_recognizer.h"
#include "game/battle/input/present_swipe_gesture.h"

#include <set>

namespace Zarn {

/// Recognises present swipes: one finger moving one way is recognised once it has gone
/// `MaxDistance` from the segment's start (when that exceeds `MinDistance`), and a new segment
/// begins where the finger is; a stroke that ends sooner is recognised when the finger lifts,
/// if it moved at least `MinDistance` (and one pixel). A stroke that turns by more than
/// `MaxDeviation` degrees after its first 50 pixels fails, as does a second finger.
class PresentSwipeRecognizer : public engine::GestureRecognizerOf<PresentSwipeGesture> {
public:
    static constexpr const char* kEventName = "OnPresentSwipe";
    /// Travel before the turning of a stroke is watched.
    static constexpr float kDeviationStartPixels = 50.0f;

    PresentSwipeRecognizer();

    /// In the recogniser's distance unit; `UpdateParam` turns them into pixels.
    float MinDistance = 0.5f;
    float MaxDistance = 0.0f;
    float MaxDeviation = 25.0f;

    void UpdateParam();
    float MinDistanceInPixels() const { return minDistanceInPixels; }
    float MaxDistanceInPixels() const { return maxDistanceInPixels; }

protected:
    bool CanBegin(PresentSwipeGesture& gesture, const engine::TouchList& touches) override;
    void OnBegin(PresentSwipeGesture& gesture, const engine::TouchList& touches) override;
    engine::GestureState OnRecognize(PresentSwipeGesture& gesture, const engine::TouchList& touches) override;
    bool RestartsWhileDown() const override { return true; }

private:
    float minDistanceInPixels = 0.0f;
    float maxDistanceInPixels = 0.0f;
    /// Clusters whose last segment was recognised with the finger down.
    std::set<int> _heldClusters;

    engine::GestureState Recognize(PresentSwipeGesture& gesture);
};

} // namespace Zarn
