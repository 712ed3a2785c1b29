/*
 * Picks the content child nearest the viewport along the scroll axis when a drag ends, starts a
 * glide to it and raises the event with its index. FindSnapTarget only searches; OnEndDrag acts on
 * the result and then lets the base class finish the drag.
 */
#include "game/ui/widgets/layout/elastic_scroll_rect.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <cmath>

namespace Zarn {

float ElasticScrollRect::GetElasticTime() const {
    return m_elasticTime;
}

void ElasticScrollRect::SetElasticTime(float value) {
    m_elasticTime = value;
}

ElasticScrollRectEvent& ElasticScrollRect::OnEndDragIndex() {
    return m_OnEndDragIndex;
}

std::pair<engine::RectTransform*, int> ElasticScrollRect::FindSnapTarget() const {
    const engine::RectTransform* list = content.Get();
    if (list == nullptr)
        return {nullptr, kNoTarget};
    const engine::RectTransform& view = ViewRect();
    const engine::Rect viewRect = view.GetRect();
    // How near a child must come to count: half the view's width for a vertical list, the
    // view's height otherwise.
    float threshold = vertical ? viewRect.width * 0.5f : viewRect.height;
    const engine::Vector3 viewPosition = view.GetTransform().GetPosition();
    const float q = vertical ? viewPosition.y : viewPosition.x;

    engine::RectTransform* target = nullptr;
    int index = kNoTarget;
    int improvements = 0;
    const engine::Transform& transform = list->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i).GetGameObject();
        const engine::Vector3 p = child.GetTransform().GetPosition();
        const float d = std::abs((vertical ? p.y : p.x) - q);
        // The threshold shrinks to each accepted distance, so a later child must be at least as
        // near to replace the current one, and a tie goes to the later child. Distances 80, 30,
        // 30, 60 under a threshold of 100 give index 2, and the 60 ends the search.
        if (d <= threshold) {
            target = child.GetComponent<engine::RectTransform>();
            index = static_cast<int>(i);
            threshold = d;
            ++improvements;
        } else if (improvements > 0) {
            break;
        }
    }
    return {target, target ? index : kNoTarget};
}

void ElasticScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    const auto [target, index] = FindSnapTarget();
    if (target != nullptr)
        ScrollRectExtend::Move2TargetPosition(*this, *target, m_elasticTime, {}, engine::Ease::Linear);
    // Raised without a target too, then with −1, so listeners must accept that value.
    m_OnEndDragIndex.Invoke(index);
    ScrollRect::OnEndDrag(eventData);
}

} // namespace Zarn
