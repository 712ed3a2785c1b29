#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Tween;
template <typename T>
class ValueTween;
} // namespace engine

namespace ZarnGUI {

/// One piece of a page's bring-in and dismiss animation, placed in the page template on the page
/// or on any object under it. It owns two paused tweens, forward for the bring-in and reverse for
/// the dismissal; the page joins them into its two sequences and plays those. A tweener never
/// plays by itself.
class PageTweener : public engine::Component {
public:
    /// Wait from the start of the sequence before this tween starts; joined delays add up.
    float Delay = 0.0f;
    float Duration = 0.2f;
    /// Starts steep and flattens at the end.
    engine::AnimationCurve Ease{{engine::Keyframe{0.0f, 0.0f, 2.0f, 2.0f}, engine::Keyframe{1.0f, 1.0f, 0.0f, 0.0f}}};

    std::shared_ptr<engine::Tween> ForwardTweener() const;
    std::shared_ptr<engine::Tween> ReverseTweener() const;

protected:
    std::shared_ptr<engine::Tween> _forwardTweener;
    std::shared_ptr<engine::Tween> _reverseTweener;
};

/// A tweener of one three-component value between `From` and `To`: it finds what it animates
/// when its object first comes to life, then makes both tweens paused.
class TweenPageTweener : public PageTweener {
public:
    engine::Vector3 From{1.0f, 1.0f, 1.0f};
    engine::Vector3 To{1.0f, 1.0f, 1.0f};

protected:
    void OnObjectCreated() override;

    /// Finds what is animated.
    virtual void InitTweenParams() = 0;
    /// Applies one value.
    virtual void UpdateValue(engine::Vector3 newValue) = 0;

private:
    std::shared_ptr<engine::Tween> MakeTween(engine::Vector3 from, engine::Vector3 to);
};

} // namespace ZarnGUI
