/*
 * Answers presses with a scale tween and an optional highlight image. Creation settles the target
 * and reads the table; press and release then go through Play, whose tween feeds factors to
 * UpdateScale, and that multiplies them by originalScale. The two pointer flags pair each release
 * with an accepted press.
 */
#include "game/ui/widgets/layout/custom_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/data/tables/animation_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn::CustomUI {

namespace {

// Tween values are factors of the rest scale, so this means the button's own size, whatever that
// is.
constexpr engine::Vector3 kRest{1.0f, 1.0f, 1.0f};

} // namespace

void CustomButton::OnObjectCreated() {
    Button::OnObjectCreated();
    if (!tweenTarget)
        tweenTarget = GetTransform();
    if (tweenImage)
        tweenImage->SetEnabled(false);
    GetTweenParams();
}

// Call this again after changing m_ButtonType, as the values are copied here. Play restarts a kept
// tween without passing it new values, so only tweens made later take them up.
void CustomButton::GetTweenParams() {
    const auto table = CfgDataCollection::GetAnimationCfgData();
    downEase = table->ButtonDownCurve();
    upEase = GetScaleEase();
    targetScale = GetTargetScale();
    downDuration = table->ButtonDownDuration();
    upDuration = table->ButtonUpDuration();
}

engine::AnimationCurve CustomButton::GetScaleEase() const {
    const auto table = CfgDataCollection::GetAnimationCfgData();
    // Big and Huge share one release curve; they differ only in how far they shrink.
    return m_ButtonType == ButtonType::Normal ? table->ButtonUpCurve() : table->ButtonUpCurve_Big();
}

engine::Vector3 CustomButton::GetTargetScale() const {
    const auto table = CfgDataCollection::GetAnimationCfgData();
    switch (m_ButtonType) {
    case ButtonType::Big:
        return table->ButtonDownScale_Big();
    case ButtonType::Huge:
        return table->ButtonDownScale_Huge();
    case ButtonType::Normal:
        break;
    }
    return table->ButtonDownScale();
}

// This also replaces a separately assigned tweenTarget with the button's own transform.
void CustomButton::RefreshOriginalScaleAgain() {
    tweenTarget = GetTransform();
    originalScale = GetTransform().GetLocalScale();
    isIgnoreSelfScale = true;
}

void CustomButton::UpdateScale(engine::Vector3 f) {
    engine::Transform* target = tweenTarget.Get();
    if (target == nullptr)
        return;
    // A rest scale of 2 and a factor of 0.9 give 1.8 on that axis.
    target->SetLocalScale({f.x * originalScale.x, f.y * originalScale.y, f.z * originalScale.z});
}

void CustomButton::Play(std::shared_ptr<engine::ValueTween<engine::Vector3>>& kept, engine::Vector3 from,
                        engine::Vector3 to, float duration, const engine::AnimationCurve& ease) {
    // Restarting reuses the tween with its first values, and one still running is completed
    // beforehand. After a rest scale refresh this path is never taken.
    if (kept && kept->IsActive() && !isIgnoreSelfScale) {
        if (kept->IsPlaying())
            kept->Complete();
        kept->Restart();
        return;
    }
    // The tween can outlast the button, so the callback holds a Ref and tests it rather than
    // capturing this.
    engine::Ref<CustomButton> self = *this;
    kept = engine::Tweens::Between(from, to, duration, [self](engine::Vector3 v) {
        if (self)
            self->UpdateScale(v);
    });
    kept->SetEase(ease).SetUnscaled().SetKept().SetTarget(*this);
}

void CustomButton::OnPointerDown(engine::PointerEventData& eventData) {
    // While one press is held, a second one, such as another finger's, is ignored.
    if (!IsInteractable() || isPointerDown)
        return;
    Button::OnPointerDown(eventData);
    // The scale is read before the first shrink starts, so a half-pressed size is not taken for
    // the rest scale.
    if (!originalScaleGot && tweenTarget) {
        originalScale = tweenTarget->GetLocalScale();
        originalScaleGot = true;
    }
    Select();
    isPointerDown = true;
    isPointerUp = false;
    if (engine::UIImage* image = tweenImage.Get()) {
        engine::Color color = image->GetColor();
        color.a = 1.0f;
        image->SetColor(color);
        image->SetEnabled(true);
    }
    // Only the scaling depends on hasTween; the highlight above shows either way.
    if (!hasTween)
        return;
    Play(downTweener, kRest, targetScale, downDuration, downEase);
}

void CustomButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsInteractable() || !isPointerDown || isPointerUp)
        return;
    Button::OnPointerUp(eventData);
    isPointerDown = false;
    isPointerUp = true;
    if (engine::UIImage* image = tweenImage.Get()) {
        engine::Ref<engine::UIImage> ref = *image;
        const engine::Color start = image->GetColor();
        // The fade starts from the alpha the image has now, and the image is disabled only when
        // the fade completes, so it stays visible until then.
        engine::Tweens::Between(start.a, 0.0f, upDuration,
                                [ref](float alpha) {
                                    engine::Color color = ref->GetColor();
                                    color.a = alpha;
                                    ref->SetColor(color);
                                })
            ->SetTarget(*image)
            .OnComplete([ref] {
                if (ref)
                    ref->SetEnabled(false);
            });
    }
    // The release runs from the full pressed scale, not from wherever an early release caught the
    // button.
    if (hasTween)
        Play(upTweener, targetScale, kRest, upDuration, upEase);
}

void CustomButton::OnPointerClick(engine::PointerEventData& eventData) {
    // Every click that reaches the button sounds, also on a button that cannot be used.
    PlaySound();
    Button::OnPointerClick(eventData);
}

} // namespace Zarn::CustomUI
