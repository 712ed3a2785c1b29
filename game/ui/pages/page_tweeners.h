#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_tweener.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace ZarnGUI {

/// Fades its object's canvas group. Only the third component of the value is the opacity, so
/// `From` and `To` carry it there.
class PageAlphaTweener : public TweenPageTweener {
protected:
    void InitTweenParams() override;
    void UpdateValue(engine::Vector3 newValue) override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

/// Moves its own rectangle's anchored position.
class PagePositionTweener : public TweenPageTweener {
public:
    engine::Ref<engine::RectTransform> targetRect;

protected:
    void InitTweenParams() override;
    void UpdateValue(engine::Vector3 newValue) override;
};

/// Slides a rectangle, its own unless the template names another.
class PageSlideTweener : public TweenPageTweener {
public:
    engine::Ref<engine::RectTransform> target;

protected:
    void InitTweenParams() override;
    void UpdateValue(engine::Vector3 newValue) override;
};

/// Scales its object; `From` and `To` are factors of the scale the template gave it.
class PageScaleTweener : public TweenPageTweener {
public:
    engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};

protected:
    void InitTweenParams() override;
    void UpdateValue(engine::Vector3 newValue) override;
};

/// Marks a page whose tween curves were tuned by hand; it does nothing while the game runs.
class AdjustPageTweenCurve : public engine::Component {};

} // namespace ZarnGUI
