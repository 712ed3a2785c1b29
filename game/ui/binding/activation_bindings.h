#pragma once

#include "engine/animation/animation.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/boolean_binding.h"

#include <memory>
#include <vector>

namespace Zarn {

// Bindings that switch a control between two looks by a flag: its anchoring, size, scale,
// rotation, grey drawing, interactivity, an animation, an entrance, or an activation that lasts
// a least time.

/// A rectangle's two offsets.
struct RectValue {
    engine::Vector2 OffsetMin;
    engine::Vector2 OffsetMax;
};

/// The rectangle's offsets from one of two records; with `controlScroll`, the scroll view on the
/// object first moves its content so that the same part stays in sight.
class ActiveAnchorBinding : public BooleanBinding {
public:
    bool controlScroll = false;
    RectValue ActiveValue;
    RectValue DeactiveValue;
    engine::Ref<engine::RectTransform> RectTransform;

    void OnEdited() override;
    /// Keep the rectangle's present offsets as the one record or the other.
    void SetActive();
    void SetDeactive();

protected:
    void ApplyNewValue(bool value) override;

private:
    void CorrectScroll();
};

/// Plays the object's animations, or leaves them on their clips' last frame.
class ActiveAnimationBinding : public BooleanBinding {
public:
    std::vector<engine::Ref<engine::Animation>> animations;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(bool value) override;
};

/// Plays the object's tweens, or pauses and rewinds them.
class ActiveTweenAnimationBinding : public BooleanBinding {
public:
    std::vector<engine::Ref<engine::TweenPlayer>> animations;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(bool value) override;
};

/// Each true value plays an entrance on real time: after `delay`, a fade in and a scale from
/// `scaleFrom` to `scaleTo` over `duration`. With `ResetBindValueOnComplete`, the flag is set
/// back to false when it ends.
class ActiveFadeScaleInBinding : public BooleanBinding {
public:
    bool ResetBindValueOnComplete = false;
    float duration = 0.3f;
    float delay = 0.0f;
    engine::AnimationCurve fadeCurve = EaseInOut();
    float scaleFrom = 2.0f;
    float scaleTo = 1.0f;
    engine::AnimationCurve scaleCurve = EaseInOut();

    /// From (0, 0) to (1, 1), flat at both ends.
    static engine::AnimationCurve EaseInOut();

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void ApplyNewValue(bool value) override;

private:
    void ApplyAlpha(float alpha);

    std::shared_ptr<engine::Sequence> _sequence;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Graphic> _graphic;
};

/// The rectangle's size from one of two.
class ActiveRectSizeValueBinding : public BooleanBinding {
public:
    engine::Vector2 ActiveSize{100.0f, 100.0f};
    engine::Vector2 DeactiveSize{100.0f, 100.0f};
    engine::Ref<engine::RectTransform> RectTransform;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

/// The local scale from one of two.
class ActiveScaleBinding : public BooleanBinding {
public:
    engine::Vector3 ActiveScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 DeActiveScale{1.0f, 1.0f, 1.0f};

protected:
    void ApplyNewValue(bool value) override;
};

/// Shows its own object by the flag, but once shown keeps it up for at least `KeepStayDuration`
/// seconds of game time.
class KeepStayActiveBinding : public BooleanBinding {
public:
    float KeepStayDuration = 2.0f;

protected:
    void ApplyNewValue(bool value) override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    double _lastActiveTime = 0.0;
    /// When a held deactivation falls due; negative for none.
    double _deactivateAt = -1.0;
};

/// Draws the graphic grey while the flag is true, through a material of the grey UI shader.
class ViewActiveGrayBinding : public BooleanBinding {
public:
    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;

private:
    engine::Ref<engine::Graphic> _graphic;
    std::shared_ptr<engine::Shader> _grayShader;
    std::shared_ptr<engine::Material> _grayMat;
};

/// The local Euler angles from one of two.
class ViewActiveRotationBinding : public BooleanBinding {
public:
    engine::Vector3 ActiveAngles{0.0f, 0.0f, 0.0f};
    engine::Vector3 DeActiveAngles{0.0f, 0.0f, 0.0f};

protected:
    void ApplyNewValue(bool value) override;
};

/// Plays one animation from its start while true; false shows its clip at one second and stops.
class ViewAnimationBinding : public BooleanBinding {
public:
    engine::Ref<engine::Animation> anim;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(bool value) override;
};

/// The canvas group takes touches and is interactable while true.
class ViewCanvasGroupInteractableBinding : public BooleanBinding {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

} // namespace Zarn
