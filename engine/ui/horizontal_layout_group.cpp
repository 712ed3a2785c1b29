/*
 * Forwards each layout pass to the shared base code with isVertical false, so widths add up along
 * the row and the largest height counts across it.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Vertical, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal, false);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical, false);
}

} // namespace engine
