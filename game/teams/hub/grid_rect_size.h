#pragma once

#include "engine/math/vector.h"

namespace engine {
class GridLayoutGroup;
}

namespace ZarnGUI {

/// The size a grid's content takes with `childCount` cells: the grid's own width, and its rows
/// of cells with their spacing between them and the grid's top and bottom padding around them.
/// The team's lists size their scrolled content from this before the layout has run, so that a
/// list refilled while hidden already scrolls to its end when it comes back.
engine::Vector2 CalcLayoutRectSize(const engine::GridLayoutGroup* layout, int childCount);

} // namespace ZarnGUI
