#pragma once

#include "engine/math/vector.h"
#include "engine/ui/layout_group.h"

#include <cstdint>

namespace engine {

/// Places its children in a grid of equal cells, filling rows (or columns, by `startAxis`)
/// from `startCorner`. The number of columns is fixed, follows a fixed number of rows, or,
/// when flexible, is as many as fit the group's width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis : std::uint8_t { Horizontal, Vertical };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 GetCellSize() const { return _cellSize; }
    void SetCellSize(Vector2 value);
    Vector2 GetSpacing() const { return _spacing; }
    void SetSpacing(Vector2 value);
    Corner GetStartCorner() const { return _startCorner; }
    void SetStartCorner(Corner value);
    StartAxis GetStartAxis() const { return _startAxis; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint value);
    int GetConstraintCount() const { return _constraintCount; }
    /// At least 1.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    /// Sizes every child to a cell (horizontal pass), then places them (vertical pass, once
    /// the group's width is known).
    void SetCellsAlongAxis(Axis axis);

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;

private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }
};

} // namespace engine
