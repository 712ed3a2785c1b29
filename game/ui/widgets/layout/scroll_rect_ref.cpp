/*
 * Scroll callbacks during a drag record the latest normalised position, the end of the drag
 * compares it with the limit, and a late frame raises the event once the view has settled.
 */
#include "game/ui/widgets/layout/scroll_rect_ref.h"

#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Zarn {

void ScrollRectRef::OnObjectCreated() {
    ScrollRect::OnObjectCreated();
    OnValueChanged().Add({this, &ScrollRectRef::OnScrolled});
}

void ScrollRectRef::OnScrolled(engine::Vector2 position) {
    if (_isDrag)
        _lastOffsetY = position.y;
}

void ScrollRectRef::OnBeginDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    // Zero makes the overshoot negative, so a drag that never scrolls cannot arm a refresh.
    _lastOffsetY = 0.0f;
    _isDrag = true;
    _needRefresh = false;
}

void ScrollRectRef::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    _isDrag = false;
    // A normalised position above 1 is the share of the content pulled past the top.
    const float contentHeight = content ? content->GetRect().height : 0.0f;
    // With content 2000 high, releasing at 1.06 gives 120 and arms at a limit of 100, while 1.04
    // gives 80 and does not.
    if (LimitOffset < contentHeight * (_lastOffsetY - 1.0f))
        _needRefresh = true;
}

void ScrollRectRef::OnLateFrame() {
    ScrollRect::OnLateFrame();
    if (_needRefresh && std::abs(GetVerticalNormalizedPosition() - 1.0f) < kBackAtTop) {
        _needRefresh = false;
        OnRefresh.Invoke();
    }
}

} // namespace Zarn
