/*
 * Reverses the gathered children before measuring the column, and can skip the base class's
 * handling of one disabling.
 */
#include "game/ui/widgets/layout/reverse_vertical_layout_group.h"

#include <algorithm>

namespace Zarn {

void ReverseVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    std::reverse(_rectChildren.begin(), _rectChildren.end());
    CalcAlongAxis(Axis::Horizontal, true);
}

void ReverseVerticalLayoutGroup::ReBuild() {
    SetDirty();
}

void ReverseVerticalLayoutGroup::DisableRebuildMarkOnce() {
    DisableRebuildMark = true;
}

void ReverseVerticalLayoutGroup::OnDisabled() {
    // The flag is used up here, so the disabling after this one reaches the base again.
    if (DisableRebuildMark) {
        DisableRebuildMark = false;
        return;
    }
    VerticalLayoutGroup::OnDisabled();
}

} // namespace Zarn
