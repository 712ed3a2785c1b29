#pragma once

#include "engine/input/gestures/gesture.h"
#include "engine/scene/component.h"

namespace Zarn {

class PresentSwipeRecognizer;

/// The settings of the present swipe, kept process-wide so that a script patch can tune them:
/// a quarter of a centimetre recognises a swipe while the finger moves on. When the component
/// comes to life it writes them into its recogniser.
class UpdateSwipGestureParam : public engine::Component {
public:
    static inline float MinDistance = 0.25f;
    static inline float MaxDistance = 0.251f;
    static inline int MaxSimultaneousGestures = 3;
    static inline engine::DistanceUnit DistanceUnit = engine::DistanceUnit::Centimeters;

    PresentSwipeRecognizer* recognizer = nullptr;

    /// Writes the settings into the recogniser, when it is set.
    void Apply();

protected:
    void OnObjectCreated() override { Apply(); }
};

} // namespace Zarn
