#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/ui/input_field.h"

#include <memory>

namespace engine {
template <typename T>
class ValueTween;
}

namespace Zarn {

/// A text field that shrinks while pressed and springs back when let go; on the world chat
/// page it also tells a player who may not use world chat yet so.
class ScaleInputField : public engine::InputField {
public:
    ScaleInputField();

    engine::AnimationCurve ForwardEase;
    engine::AnimationCurve ReverseEase;
    engine::Vector3 From{1, 1, 1};
    engine::Vector3 To{0.9f, 0.9f, 0.9f};
    float Delay = 0.0f;
    float ForwardDuration = 0.15f;
    float ReverseDuration = 0.05f;

    /// Sets the target graphic's scale (absolute, not relative to the rest scale).
    void UpdateValue(engine::Vector3 value);
    void PlayForward();
    void PlayReverse();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    std::shared_ptr<engine::ValueTween<engine::Vector3>> _reverseTweener;
    std::shared_ptr<engine::ValueTween<engine::Vector3>> _forwardTweener;
};

} // namespace Zarn
