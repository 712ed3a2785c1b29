/*
 * Builds a mirrored pair of paused tweens when the object is created and hands them out through
 * two getters. Each tween step goes to the derived class through `UpdateValue`.
 */
#include "game/ui/pages/page_tweener.h"

#include "engine/tween/tweens.h"

namespace ZarnGUI {

std::shared_ptr<engine::Tween> PageTweener::ForwardTweener() const {
    return _forwardTweener;
}

std::shared_ptr<engine::Tween> PageTweener::ReverseTweener() const {
    return _reverseTweener;
}

void TweenPageTweener::OnObjectCreated() {
    // Must come first: `From` and `To` are copied into the tweens below, so later changes to them
    // have no effect.
    InitTweenParams();
    _forwardTweener = MakeTween(From, To);
    _reverseTweener = MakeTween(To, From);
}

std::shared_ptr<engine::Tween> TweenPageTweener::MakeTween(engine::Vector3 from, engine::Vector3 to) {
    // The callback holds a reference that reads as empty once this tweener is gone.
    engine::Ref<TweenPageTweener> self(*this);
    auto tween = engine::Tweens::Between(from, to, Duration, [self](engine::Vector3 value) {
        if (TweenPageTweener* tweener = self.Get())
            tweener->UpdateValue(value);
    });
    tween->SetDelay(Delay).SetEase(Ease);
    tween->Pause();
    return tween;
}

} // namespace ZarnGUI
