/*
 * Tints the vertical scrollbar's handle around a drag. The first frame finds the handle's image, a
 * drag start tints it, and a drag end starts a routine that waits for the list to slow before
 * tinting it back.
 */
#include "game/ui/widgets/layout/custom_scroll_rect.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

#include <cmath>

namespace Zarn {

void CustomScrollRect::OnFirstFrame() {
    ScrollRect::OnFirstFrame();
    engine::Scrollbar* bar = verticalScrollbar.Get();
    // Without a bar or handle the image stays empty and TintHandle does nothing, while scrolling
    // works as usual.
    if (bar == nullptr || !bar->handleRect)
        return;
    verticalHandleImg = bar->handleRect->GetGameObject().GetComponent<engine::UIImage>();
    if (verticalHandleImg)
        verticalHandleImg->SetColor(m_Color.startColor);
}

void CustomScrollRect::TintHandle(engine::Color to, float seconds, float delay) {
    engine::UIImage* image = verticalHandleImg.Get();
    if (image == nullptr)
        return;
    // Earlier tweens on this image are halted first, or two would write its colour at once.
    engine::Tweens::Pause(*image);
    const engine::Color from = image->GetColor();
    engine::Ref<engine::UIImage> ref = *image;
    // Unclamped mixing lets an ease that overshoots 1 carry the colour past its end.
    auto tween = engine::Tweens::Between(
        0.0f, 1.0f, seconds, [ref, from, to](float t) { ref->SetColor(engine::Color::LerpUnclamped(from, to, t)); });
    tween->SetTarget(*image).SetDelay(delay);
    if (!m_Color.ease.Keys().empty())
        tween->SetEase(m_Color.ease);
}

void CustomScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    // A fade-back still waiting for the last fling must not run under a new drag.
    StopAllRoutines();
    TintHandle(m_Color.endColor, m_Color.duration, 0.0f);
    ScrollRect::OnBeginDrag(eventData);
}

void CustomScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    StartRoutine(OnStopMove());
    ScrollRect::OnEndDrag(eventData);
}

engine::Routine CustomScrollRect::OnStopMove() {
    // A threshold of 5 means the wait ends below 25 units a second.
    const float stopped = m_VelocityThreshold * m_VelocityThreshold;
    co_await engine::WaitUntil{[this, stopped] { return GetVelocity().Magnitude() < stopped; }};
    const std::vector<float>& legs = m_Color.durations;
    // Durations of 0.2 and 0.5 wait 0.2 seconds, then fade for 0.5. Without a second entry the
    // fade takes m_Color.duration.
    TintHandle(m_Color.startColor, legs.size() >= 2 ? legs[1] : m_Color.duration, legs.empty() ? 0.0f : legs[0]);
}

} // namespace Zarn
