#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"

#include <vector>

namespace Zarn {

/// A colour change as templates describe it: from `startColor` to `endColor` over `duration`
/// seconds, eased by `ease`; `durations` holds a delay and a second duration where a change
/// has two legs.
struct ColorTweenParams {
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    float duration = 0.0f;
    std::vector<float> durations;
    engine::AnimationCurve ease;
};

/// A scroll view whose vertical scrollbar handle lights up while the player drags and fades
/// back once the list has nearly stopped.
class CustomScrollRect : public engine::ScrollRect {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    ColorTweenParams m_Color;
    /// The list counts as stopped below this squared, in canvas units a second.
    float m_VelocityThreshold = 5.0f;

protected:
    void OnFirstFrame() override;
    engine::Routine OnStopMove();

private:
    void TintHandle(engine::Color to, float seconds, float delay);

    engine::Ref<engine::UIImage> verticalHandleImg;
};

} // namespace Zarn
