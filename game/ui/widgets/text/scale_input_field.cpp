/*
 * Plays one tween on the target graphic's scale when the pointer goes down and another when it
 * comes up. Each is built on first use, kept for replay and dropped when killed. Starting one
 * first completes the other if it is still playing, so the two do not both write the scale.
 */
#include "game/ui/widgets/text/scale_input_field.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <string>

namespace Zarn {

// ReverseEase overshoots: its value is 2 at 0.7 of the time, which between 0.9 and 1 stands for
// 0.9 + 2 * 0.1 = 1.1, before it settles at 1.
ScaleInputField::ScaleInputField()
    : ForwardEase(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      ReverseEase({{0.0f, 0.0f, 2.0f, 2.0f}, {0.7f, 2.0f, 0.02159632f, 0.02159632f}, {1.0f, 1.0f, 0.0f, 0.0f}}) {}

void ScaleInputField::UpdateValue(engine::Vector3 value) {
    if (engine::Graphic* graphic = GetTargetGraphic())
        graphic->GetTransform().SetLocalScale(value);
}

void ScaleInputField::PlayForward() {
    if (!IsInteractable() || GetTargetGraphic() == nullptr)
        return;
    if (_reverseTweener && _reverseTweener->IsPlaying())
        _reverseTweener->Complete();
    if (_forwardTweener && _forwardTweener->IsActive()) {
        // A restart skips the set-up below, so From, To, Delay and the ease are not read again
        // until the tween has been killed.
        _forwardTweener->Restart();
        return;
    }
    // The press runs for the short duration, the release for the long one.
    _forwardTweener = engine::Tweens::Between(From, To, ReverseDuration, [this](engine::Vector3 v) { UpdateValue(v); });
    _forwardTweener->SetDelay(Delay).SetEase(ForwardEase).SetKept(true).SetTarget(*this);
    _forwardTweener->OnKill([this] { _forwardTweener.reset(); });
}

void ScaleInputField::PlayReverse() {
    if (!IsInteractable() || GetTargetGraphic() == nullptr)
        return;
    if (_forwardTweener && _forwardTweener->IsPlaying())
        _forwardTweener->Complete();
    if (_reverseTweener && _reverseTweener->IsActive()) {
        _reverseTweener->Restart();
        return;
    }
    _reverseTweener = engine::Tweens::Between(To, From, ForwardDuration, [this](engine::Vector3 v) { UpdateValue(v); });
    _reverseTweener->SetDelay(Delay).SetEase(ReverseEase).SetKept(true).SetTarget(*this);
    // Clearing the pointer makes the next release build a new tween.
    _reverseTweener->OnKill([this] { _reverseTweener.reset(); });
}

void ScaleInputField::OnPointerDown(engine::PointerEventData& eventData) {
    InputField::OnPointerDown(eventData);
    PlayForward();
}

void ScaleInputField::OnPointerUp(engine::PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    PlayReverse();
}

} // namespace Zarn
