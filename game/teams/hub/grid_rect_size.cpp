/*
 * Works out the size of a grid's content by arithmetic from the grid's settings and a cell count,
 * taking the constraint count as the number of columns.
 */
#include "game/teams/hub/grid_rect_size.h"

#include "engine/scene/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace ZarnGUI {

engine::Vector2 CalcLayoutRectSize(const engine::GridLayoutGroup* layout, int childCount) {
    if (layout == nullptr)
        return {};
    const auto* rect = layout->GetGameObject().GetComponent<engine::RectTransform>();
    const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
    const int columns = std::max(layout->GetConstraintCount(), 1);
    // Rounds up to whole rows: 7 cells in 3 columns give (7 + 2) / 3 = 3.
    const int rows = (std::max(childCount, 0) + columns - 1) / columns;
    const engine::RectOffset padding = layout->GetPadding();
    const float spacing = layout->GetSpacing().y;
    // Each row brings one spacing and the surplus one is taken off: 3 rows of height 100 with
    // spacing 10 and no padding give 110 * 3 - 10 = 320.
    const float height = (layout->GetCellSize().y + spacing) * static_cast<float>(rows) +
                         static_cast<float>(padding.top + padding.bottom) - spacing;
    return {width, height};
}

} // namespace ZarnGUI
