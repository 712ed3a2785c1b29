#pragma once

#include "engine/base/event.h"
#include "engine/ui/scroll_rect.h"

namespace Zarn {

/// Raised with the index of the child a strip snapped to.
using ElasticScrollRectEvent = engine::Event<int>;

/// A scroll view that, when a drag ends, glides to the child of its content nearest the
/// viewport and tells which child that is (−1 when none lies close enough). Children are
/// visited in order and the first local minimum of the distance wins, so a list of equal
/// items snaps to the one the player left nearest.
class ElasticScrollRect : public engine::ScrollRect {
public:
    static constexpr int kNoTarget = -1;

    float GetElasticTime() const;
    void SetElasticTime(float value);
    /// Raised with the index of the child snapped to, or −1.
    ElasticScrollRectEvent& OnEndDragIndex();

    void OnEndDrag(engine::PointerEventData& eventData) override;

    /// The child to snap to and its index among the content's children, or (null, −1).
    std::pair<engine::RectTransform*, int> FindSnapTarget() const;

private:
    float m_elasticTime = 0.2f;
    ElasticScrollRectEvent m_OnEndDragIndex;
};

} // namespace Zarn
