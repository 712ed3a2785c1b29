/*
 * Enabling the fitter or changing its rectangle's dimensions leads to the same check, which
 * compares the content's edges with the viewport's and sets the movement type of the scroll view
 * above it.
 */
#include "game/ui/widgets/layout/scroll_view_move_type_fitter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Zarn {

void ScrollViewMoveTypeFitter::OnEnabled() {
    ContentSizeFitter::OnEnabled();
    CheckMovementType();
}

void ScrollViewMoveTypeFitter::OnRectTransformDimensionsChange() {
    ContentSizeFitter::OnRectTransformDimensionsChange();
    CheckMovementType();
}

void ScrollViewMoveTypeFitter::CheckMovementType() {
    // The scroll view found is kept; while none is found, the next check searches again.
    if (!_scrollRect)
        _scrollRect = GetGameObject().GetComponentInParent<engine::ScrollRect>();
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr || (!scroll->horizontal && !scroll->vertical))
        return;
    // World corners put both rectangles in one space: content from 0 to 600 over a view from 0 to
    // 500 passes its right edge and gives Elastic.
    const auto content = GetRectTransform().GetWorldCorners();
    const auto view = scroll->ViewRect().GetWorldCorners();
    // Corners: bottom left, top left, top right, bottom right.
    const bool overflows = scroll->horizontal ? content[0].x < view[0].x || content[2].x > view[2].x
                                              : content[0].y < view[0].y || content[2].y > view[2].y;
    scroll->movementType =
        overflows ? engine::ScrollRect::MovementType::Elastic : engine::ScrollRect::MovementType::Clamped;
}

} // namespace Zarn
