#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"

namespace Zarn {

/// A scroll view inside (or around) another that scrolls the other way. At the start of each
/// drag it decides from the drag's direction which of the two takes it and feeds the drag to
/// that one alone; both see every drag begin and end, so both start and stop their gliding.
class NestedScrollRect : public engine::ScrollRect {
public:
    /// Pixels per event that a hand-over at full sensitivity needs.
    static constexpr float delta = 10.0f;

    float sensitivity = 0.5f;
    float maxAngle = 30.0f;
    engine::Ref<engine::ScrollRect> associateScrollRect;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void SetDragTarget(int target) { lastDragTarget = target; }
    int GetDragTarget() const { return lastDragTarget; }
    /// Whether the associated view may take a drag that moves this much.
    bool CanOnDrag(const engine::PointerEventData& eventData) const;
    /// 1 when this view takes a drag that begins with this movement, 2 when the associated one does.
    int DecideTarget(const engine::PointerEventData& eventData) const;

private:
    int lastDragTarget = 0;
};

} // namespace Zarn
