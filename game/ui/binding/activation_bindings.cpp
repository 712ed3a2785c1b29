/*
 * Turns one boolean into a visible state of a control, be it a stored layout or look, a running
 * animation, or an activation that is held for a while. The shared base class delivers the flag to
 * `ApplyNewValue`; the lifecycle overrides look up the components it works on, and they call the
 * base version too. Component references may be empty, and applying a value then leaves that
 * component alone. Most of the classes simply pick one of two records, while the fade entrance,
 * the held activation and the grey look keep state between values.
 */
#include "game/ui/binding/activation_bindings.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_shader.h"
#include "game/ui/binding/binding_utils.h"

namespace Zarn {

void ActiveAnchorBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, RectTransform);
}

void ActiveAnchorBinding::SetActive() {
    if (RectTransform)
        ActiveValue = {RectTransform->GetOffsetMin(), RectTransform->GetOffsetMax()};
}

void ActiveAnchorBinding::SetDeactive() {
    if (RectTransform)
        DeactiveValue = {RectTransform->GetOffsetMin(), RectTransform->GetOffsetMax()};
}

void ActiveAnchorBinding::CorrectScroll() {
    if (!controlScroll)
        return;
    // The scroll view must sit on this same object; without one, or without content, the rectangle
    // still switches and nothing scrolls.
    auto* scroll = GetGameObject().GetComponent<engine::ScrollRect>();
    if (scroll == nullptr || !scroll->content)
        return;
    engine::RectTransform& content = *scroll->content;
    const float h = content.GetRect().height;
    engine::Vector2 position = content.GetAnchoredPosition();
    // The difference between the top offsets of the two records, not of the present rectangle.
    // With tops at 0 (inactive) and -100 (active), d is 100. For content 1000 high, a position of
    // 950 leaves 50, so it becomes 850; a position of 50 becomes 150; 500 is far from both ends
    // and stays.
    const float d = DeactiveValue.OffsetMax.y - ActiveValue.OffsetMax.y;
    if (h - position.y <= d)
        position.y -= d;
    else if (position.y <= d)
        position.y += d;
    else
        return;
    content.SetAnchoredPosition(position);
}

void ActiveAnchorBinding::ApplyNewValue(bool value) {
    CorrectScroll();
    if (!RectTransform)
        return;
    const RectValue& record = value ? ActiveValue : DeactiveValue;
    RectTransform->SetOffsetMax(record.OffsetMax);
    RectTransform->SetOffsetMin(record.OffsetMin);
}

void ActiveAnimationBinding::OnObjectCreated() {
    BooleanBinding::OnObjectCreated();
    // A list filled beforehand is kept as it is; the object's own components are collected only
    // when it is empty.
    if (animations.empty())
        for (engine::Animation* animation : GetGameObject().GetComponents<engine::Animation>())
            animations.emplace_back(*animation);
}

void ActiveAnimationBinding::ApplyNewValue(bool value) {
    for (const auto& animation : animations) {
        if (!animation)
            continue;
        if (value) {
            animation->Play();
            continue;
        }
        // Every clip at its end, shown once: the object takes the clips' last frame.
        animation->Stop();
        for (int i = 0; i < animation->ClipCount(); ++i) {
            // A state without a clip has no length to sample, so it is passed over.
            if (engine::AnimationState* state = animation->StateAt(i); state != nullptr && state->clip)
                animation->Sample(state->name, state->clip->Length());
        }
    }
}

void ActiveTweenAnimationBinding::OnObjectCreated() {
    BooleanBinding::OnObjectCreated();
    if (animations.empty())
        for (engine::TweenPlayer* player : GetGameObject().GetComponents<engine::TweenPlayer>())
            animations.emplace_back(*player);
}

void ActiveTweenAnimationBinding::ApplyNewValue(bool value) {
    for (const auto& player : animations) {
        if (!player)
            continue;
        if (value) {
            // The tween can be missing here, in which case there is nothing to pause or rewind.
            player->Play();
        } else if (const auto tween = player->GetTween()) {
            tween->Pause();
            tween->Rewind();
        }
    }
}

engine::AnimationCurve ActiveFadeScaleInBinding::EaseInOut() {
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

void ActiveFadeScaleInBinding::OnObjectCreated() {
    BooleanBinding::OnObjectCreated();
    _canvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    _graphic = GetGameObject().GetComponent<engine::Graphic>();
}

void ActiveFadeScaleInBinding::OnObjectDestroyed() {
    if (_sequence)
        _sequence->Kill();
    BooleanBinding::OnObjectDestroyed();
}

// The canvas group wins when both components exist, so the alpha isn't applied twice; a plain
// graphic keeps its red, green and blue.
void ActiveFadeScaleInBinding::ApplyAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    } else if (_graphic) {
        engine::Color color = _graphic->GetColor();
        color.a = alpha;
        _graphic->SetColor(color);
    }
}

void ActiveFadeScaleInBinding::ApplyNewValue(bool value) {
    if (!value)
        return;
    // The sequence is built once, on the first true value, and replayed after that. It takes
    // `delay`, `duration`, the scales and the curves as they are at that moment, so later changes
    // to them don't reach it.
    if (!_sequence) {
        // The callbacks outlive this call, so they hold a checked reference and do nothing once
        // the binding is gone.
        const engine::Ref<ActiveFadeScaleInBinding> self(*this);
        _sequence = engine::Tweens::NewSequence();
        _sequence->AppendInterval(delay);
        _sequence->AppendCallback([self] {
            if (self)
                self->ApplyAlpha(0.0f);
        });
        auto fade = engine::Tweens::Between(0.0f, 1.0f, duration, [self](float alpha) {
            if (self)
                self->ApplyAlpha(alpha);
        });
        fade->SetEase(fadeCurve);
        auto scale = engine::Tweens::Between(scaleFrom, scaleTo, duration, [self](float s) {
            if (self)
                self->GetTransform().SetLocalScale({s, s, s});
        });
        scale->SetEase(scaleCurve);
        _sequence->Append(fade);
        // Joined to the fade rather than appended, so both run side by side: with the defaults the
        // scale goes from 2 to 1 in the same 0.3 seconds as the alpha goes from 0 to 1.
        _sequence->Join(scale);
        _sequence->OnComplete([self] {
            if (self && self->ResetBindValueOnComplete)
                self->ApplyInputValue(false);
        });
        _sequence->SetUnscaled(true);
        // A later true value restarts this same sequence, so it has to survive its own completion;
        // `OnObjectDestroyed` kills it.
        _sequence->SetKept(true);
        _sequence->SetTarget(GetGameObject());
        _sequence->Restart();
        return;
    }
    // A run still in progress is brought to its end before the next one starts.
    if (_sequence->IsPlaying())
        _sequence->Complete();
    _sequence->Restart();
}

void ActiveRectSizeValueBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, RectTransform);
}

void ActiveRectSizeValueBinding::ApplyNewValue(bool value) {
    if (RectTransform)
        RectTransform->SetSizeDelta(value ? ActiveSize : DeactiveSize);
}

void ActiveScaleBinding::ApplyNewValue(bool value) {
    GetTransform().SetLocalScale(value ? ActiveScale : DeActiveScale);
}

void KeepStayActiveBinding::ApplyNewValue(bool value) {
    engine::GameObject& object = GetGameObject();
    const double now = engine::Time::GameTime();
    // The time is taken only on the change from hidden to shown. A repeated true while the object
    // is up doesn't extend the hold.
    if (!object.IsActiveSelf() && value)
        _lastActiveTime = now;
    // Shown at 10 with a duration of 2, a false at 11 is held and falls due at 12, when `OnFrame`
    // hides the object. A false at 13 is past the hold and hides it at once.
    if (object.IsActiveSelf() && !value && now - _lastActiveTime < KeepStayDuration) {
        _deactivateAt = _lastActiveTime + KeepStayDuration;
        return;
    }
    // Any value that is applied directly cancels a waiting deactivation, so a true during the hold
    // keeps the object up.
    _deactivateAt = -1.0;
    object.SetActive(value);
}

void KeepStayActiveBinding::OnFrame() {
    BooleanBinding::OnFrame();
    if (_deactivateAt >= 0.0 && engine::Time::GameTime() >= _deactivateAt) {
        _deactivateAt = -1.0;
        GetGameObject().SetActive(false);
    }
}

void KeepStayActiveBinding::OnDisabled() {
    // A deadline left over from before the object was disabled must not hide it after it is
    // enabled again.
    _deactivateAt = -1.0;
    BooleanBinding::OnDisabled();
}

void ViewActiveGrayBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, _graphic);
}

void ViewActiveGrayBinding::ApplyNewValue(bool value) {
    // Compiled on the first value, when the page is live: loading a template needs no device.
    if (!_grayShader)
        _grayShader = engine::UIShader::Gray();
    // The material belongs to this binding alone, so turning it grey leaves other graphics as they
    // are. Without a shader or a graphic nothing is made, and the next value tries again.
    if (!_grayMat && _grayShader && _graphic) {
        _grayMat = std::make_shared<engine::Material>(_grayShader);
        _grayMat->SetFloat("_GrayEnable", 0.0f);
        _graphic->SetMaterial(_grayMat);
    }
    // While the binding is disabled the value isn't written to the material.
    if (IsEnabled() && _grayMat && _grayMat->Has("_GrayEnable")) {
        _grayMat->SetFloat("_GrayEnable", value ? 1.0f : 0.0f);
        if (_graphic)
            _graphic->SetMaterialDirty();
    }
}

void ViewActiveRotationBinding::ApplyNewValue(bool value) {
    GetTransform().SetLocalEulerAngles(value ? ActiveAngles : DeActiveAngles);
}

void ViewAnimationBinding::OnObjectCreated() {
    BooleanBinding::OnObjectCreated();
    Utils::FindOnSelf(*this, anim);
    // Playback is left to the flag, so the clip doesn't start by itself when the object appears.
    if (anim)
        anim->playAutomatically = false;
}

void ViewAnimationBinding::ApplyNewValue(bool value) {
    if (!anim)
        return;
    if (value) {
        // The false branch disables the component, so it has to be enabled again before playing.
        anim->SetEnabled(true);
        // A clip in mid-play is stopped and put back to time 0, so a repeated true starts it over.
        if (anim->IsPlaying()) {
            anim->Stop();
            anim->Sample(anim->defaultClip, 0.0f);
        }
        anim->Play();
        return;
    }
    // The pose is sampled while the component is still enabled, then disabling it leaves that pose
    // standing.
    anim->Sample(anim->defaultClip, 1.0f);
    anim->SetEnabled(false);
}

void ViewCanvasGroupInteractableBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, CanvasGroup);
}

void ViewCanvasGroupInteractableBinding::ApplyNewValue(bool value) {
    if (!CanvasGroup)
        return;
    // Both switches move together, so a group that can't be used doesn't catch touches either.
    CanvasGroup->SetInteractable(value);
    CanvasGroup->SetBlocksRaycasts(value);
}

} // namespace Zarn
