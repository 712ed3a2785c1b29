#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas_group.h"

namespace Zarn {

/// Reveals one reward of a result page: it shrinks from double size to its own while fading in.
/// The page runs the reveals one after another, and can complete them all at once.
class TweenGameResultRewardItem : public engine::Component {
public:
    static constexpr float kStartScale = 2.0f;

    engine::Ref<engine::CanvasGroup> FadeGroup;

    /// The reveal, from hidden at double size to shown; in real time.
    engine::Routine Tween();
    /// Jumps to the end of the reveal.
    void Complete();

protected:
    void OnEnabled() override;

private:
    float _duration = 0.4f;
    bool _revealed = false;

    void Apply(float progress);
};

} // namespace Zarn
