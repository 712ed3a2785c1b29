#pragma once

#include "engine/ui/grid_layout_group.h"

namespace Zarn {

/// A grid filled from the last sibling to the first.
class ReverseGridLayoutGroup : public engine::GridLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
};

} // namespace Zarn
