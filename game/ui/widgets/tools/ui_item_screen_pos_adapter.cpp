/*
 * Tests the screen's aspect ratio against one condition before the first frame and, if it holds,
 * adds a fixed offset to the local position.
 */
#include "game/ui/widgets/tools/ui_item_screen_pos_adapter.h"

#include "engine/scene/transform.h"
#include "game/ui/widgets/layout/screen_aspect_adapter.h"

namespace Zarn {

void UIItemScreenPosAdapter::OnFirstFrame() {
    if (IsInCondition(ScreenAspectAdapter::Aspect()))
        AdaptPosition();
}

bool UIItemScreenPosAdapter::IsInCondition(float value) const {
    switch (checkType) {
    case CHECK_TYPE::EQUAL_TO_REFERENCE:
        // Exact float comparison, with no tolerance.
        return condA == value;
    case CHECK_TYPE::GREATER_THAN_REFERENCE:
        return value > condA;
    case CHECK_TYPE::LESS_THAN_REFERENCE:
        return value < condA;
    case CHECK_TYPE::BETWEEN:
        // Both ends are excluded: with 1.5 and 2.0, 1.78 passes but 2.0 doesn't.
        return condA < value && value < condB;
    default:
        return false;
    }
}

void UIItemScreenPosAdapter::AdaptPosition() {
    GetTransform().SetLocalPosition(GetTransform().GetLocalPosition() + adaptOffset);
}

} // namespace Zarn
