/*
 * Reverses the gathered children between the base pass and the width calculation, so that the row
 * is measured in its final order.
 */
#include "game/ui/widgets/layout/reverse_horizontal_layout_group.h"

#include <algorithm>

namespace Zarn {

void ReverseHorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    std::reverse(_rectChildren.begin(), _rectChildren.end());
    CalcAlongAxis(Axis::Horizontal, false);
}

void ReverseHorizontalLayoutGroup::ReBuild() {
    SetDirty();
}

} // namespace Zarn
