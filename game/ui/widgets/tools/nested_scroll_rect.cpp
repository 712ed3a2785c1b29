/*
 * Routes a drag to one of two scroll views. OnBeginDrag informs both and stores the choice made by
 * DecideTarget, OnDrag feeds the chosen view alone, and OnEndDrag informs both again.
 */
#include "game/ui/widgets/tools/nested_scroll_rect.h"

#include "engine/ui/event_data.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

void NestedScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnBeginDrag(eventData);
    if (engine::ScrollRect* other = associateScrollRect.Get())
        other->OnBeginDrag(eventData);
    SetDragTarget(DecideTarget(eventData));
}

void NestedScrollRect::OnDrag(engine::PointerEventData& eventData) {
    // The choice holds for the whole drag; if the associated view goes away meanwhile, the moves
    // are dropped.
    if (lastDragTarget == 2) {
        if (engine::ScrollRect* other = associateScrollRect.Get())
            other->OnDrag(eventData);
        return;
    }
    engine::ScrollRect::OnDrag(eventData);
}

void NestedScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnEndDrag(eventData);
    if (engine::ScrollRect* other = associateScrollRect.Get())
        other->OnEndDrag(eventData);
}

int NestedScrollRect::DecideTarget(const engine::PointerEventData& eventData) const {
    const engine::Vector2 d{std::abs(eventData.delta.x), std::abs(eventData.delta.y)};
    // The associated view scrolls the other way.
    const engine::Vector2 r = horizontal ? engine::Vector2{0, 1} : engine::Vector2{1, 0};
    // A zero movement has no direction, so the angle stays 0 and CanOnDrag decides alone.
    const float lengths = d.Magnitude() * r.Magnitude();
    float angle = 0.0f;
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp((d.x * r.x + d.y * r.y) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // A drag at exactly `maxAngle` is still handed over; the arc cosine rounds either way.
    return angle > maxAngle + 1e-4f || !CanOnDrag(eventData) ? 1 : 2;
}

bool NestedScrollRect::CanOnDrag(const engine::PointerEventData& eventData) const {
    const engine::ScrollRect* other = associateScrollRect.Get();
    if (other == nullptr)
        return false;
    // Higher sensitivity lowers the bar: 0.5 asks for 5 pixels, 1 for none. With a horizontal
    // view, maxAngle 30 and a vertical partner, a first movement of (3, 10) lies about 17 degrees
    // off vertical and passes 5, so the partner takes it.
    const float threshold = (1.0f - sensitivity) * delta;
    if (other->horizontal) {
        if (other->vertical)
            return false;
        if (!horizontal && std::abs(eventData.delta.x) >= threshold)
            return true;
    }
    return !vertical && other->vertical && std::abs(eventData.delta.y) >= threshold;
}

} // namespace Zarn
