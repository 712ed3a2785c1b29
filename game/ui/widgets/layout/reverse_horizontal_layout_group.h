#pragma once

#include "engine/ui/horizontal_layout_group.h"

namespace Zarn {

/// A row laid out from the last sibling to the first, so that code can append items that
/// appear on the left.
class ReverseHorizontalLayoutGroup : public engine::HorizontalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    /// Asks for another layout pass.
    void ReBuild();
};

} // namespace Zarn
