/*
 * Turns the child count and the constraint into columns and rows, reports the sizes these need,
 * then places the children. The horizontal layout pass only gives children their cell size; the
 * vertical one sets positions on both axes, because a flexible column count depends on the group's
 * final width. The passes share _rectChildren and run in order: width input, horizontal layout,
 * height input, vertical layout.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Divides and rounds up. Taking 0.001 off first keeps a quotient just above a whole number from
// adding a line: 6 / 3 gives 2, 7 / 3 gives 3.
int CeilCount(int children, int perLine) {
    return static_cast<int>(std::ceil(static_cast<float>(children) / static_cast<float>(perLine) - 0.001f));
}

// n cells with n - 1 gaps fit when n * (cell + spacing) <= space + spacing. Space 320, cell 100
// and spacing 10 give 330 / 110 = 3; the added 0.001 keeps such an exact fit from rounding down to
// 2.
int FittingCells(float space, float cell, float spacing) {
    // A step of zero or less has no usable quotient, so the count is unlimited.
    if (cell + spacing <= 0)
        return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

} // namespace

void GridLayoutGroup::SetCellSize(Vector2 value) {
    Set(_cellSize, value);
}
void GridLayoutGroup::SetSpacing(Vector2 value) {
    Set(_spacing, value);
}
void GridLayoutGroup::SetStartCorner(Corner value) {
    Set(_startCorner, value);
}
void GridLayoutGroup::SetConstraint(Constraint value) {
    Set(_constraint, value);
}
// The lower bound keeps the count valid as a divisor in CeilCount and SetCellsAlongAxis.
void GridLayoutGroup::SetConstraintCount(int value) {
    Set(_constraintCount, std::max(1, value));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int children = static_cast<int>(_rectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = _constraintCount;
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns = CeilCount(children, _constraintCount);
        break;
    case Constraint::Flexible:
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))));
        break;
    }
    const auto padding = static_cast<float>(_padding.Horizontal());
    // The gap after the last column is taken off: 3 columns of 100 with spacing 10 need 330 - 10 =
    // 320 plus padding.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1,
                          Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int children = static_cast<int>(_rectChildren.size());
    int minRows = 0;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        minRows = CeilCount(children, _constraintCount);
        break;
    case Constraint::FixedRowCount:
        minRows = _constraintCount;
        break;
    case Constraint::Flexible: {
        // The width must be final here, since the columns that fit decide the rows: 7 children in
        // 3 columns take 3.
        const int columns =
            FittingCells(Size(Axis::Horizontal) - static_cast<float>(_padding.Horizontal()), _cellSize.x, _spacing.x);
        minRows = static_cast<int>(std::ceil(static_cast<float>(children) / static_cast<float>(columns)));
        break;
    }
    }
    const float height =
        static_cast<float>(_padding.Vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1, Axis::Vertical);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(Axis::Horizontal);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(Axis::Vertical);
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis) {
    const int children = static_cast<int>(_rectChildren.size());
    if (axis == Axis::Horizontal) {
        for (RectTransform* child : _rectChildren) {
            SetChildAlongAxis(*child, Axis::Horizontal, 0, _cellSize.x);
            SetChildAlongAxis(*child, Axis::Vertical, 0, _cellSize.y);
        }
        return;
    }

    int cellsX = 1;
    int cellsY = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        cellsX = _constraintCount;
        if (children > cellsX)
            cellsY = CeilCount(children, cellsX);
        break;
    case Constraint::FixedRowCount:
        cellsY = _constraintCount;
        if (children > cellsY)
            cellsX = CeilCount(children, cellsY);
        break;
    case Constraint::Flexible:
        cellsX =
            FittingCells(Size(Axis::Horizontal) - static_cast<float>(_padding.Horizontal()), _cellSize.x, _spacing.x);
        cellsY = FittingCells(Size(Axis::Vertical) - static_cast<float>(_padding.Vertical()), _cellSize.y, _spacing.y);
        break;
    }

    // Depends on the order of Corner: odd values are on the right, values from 2 up at the bottom.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    const int limit = std::max(1, children);
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (_startAxis == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        // Lines that stay empty are left out of the block, so that they do not shift its
        // alignment: 2 children in 5 columns make it 2 wide.
        actualX = std::clamp(cellsX, 1, limit);
        actualY = std::clamp(cellsY, 1, std::max(1, CeilCount(children, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, limit);
        actualX = std::clamp(cellsX, 1, std::max(1, CeilCount(children, perMainAxis)));
    }
    const Vector2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                           static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(Axis::Horizontal, required.x), GetStartOffset(Axis::Vertical, required.y)};
    for (int i = 0; i < children; ++i) {
        // The index wraps along the start axis and counts full lines across it. With 3 columns
        // filled by rows, child 3 gets x 0, y 1; from a right corner, x becomes 3 - 1 - 0 = 2.
        int x = _startAxis == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        RectTransform& child = *_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, Axis::Horizontal, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(child, Axis::Vertical, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

} // namespace engine
