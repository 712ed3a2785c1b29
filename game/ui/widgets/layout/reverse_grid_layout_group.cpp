/*
 * Reverses the gathered children and works out the grid's width from the column count that the
 * constraint gives.
 */
#include "game/ui/widgets/layout/reverse_grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

// Keeps an exact multiple from rounding up a row: 9 children in 3 rows make 3 columns.
constexpr float kRowCountSlack = 0.001f;

} // namespace

void ReverseGridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Relies on the base call having refilled the list in sibling order, as reversing the same
    // list twice would undo it.
    std::reverse(_rectChildren.begin(), _rectChildren.end());
    const auto children = static_cast<float>(_rectChildren.size());
    int minColumns = 1;
    int preferredColumns = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = _constraintCount;
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(children / static_cast<float>(_constraintCount) - kRowCountSlack));
        break;
    case Constraint::Flexible:
        // Only the preferred width aims at a square, 10 children giving 4 columns; the minimum
        // stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(children)));
        break;
    }
    const auto padding = static_cast<float>(_padding.Horizontal());
    const float step = _cellSize.x + _spacing.x;
    // Each step includes a gap, one too many: 3 columns of 100 spaced by 10 take 330 - 10 = 320.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - _spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - _spacing.x, -1, Axis::Horizontal);
}

} // namespace Zarn
