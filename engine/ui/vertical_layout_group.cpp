/*
 * Runs both axes through the shared layout helpers with the vertical flag set; the base class's
 * horizontal input step comes before this group's own horizontal calculation.
 */
#include "engine/ui/vertical_layout_group.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Vertical, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal, true);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical, true);
}

} // namespace engine
