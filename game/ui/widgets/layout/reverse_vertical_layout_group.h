#pragma once

#include "engine/ui/vertical_layout_group.h"

namespace Zarn {

/// A column laid out from the last sibling to the first (the newest chat line at the top).
/// A page that hides the column only to show it again at once can skip the rebuild that
/// hiding asks for, once, with `DisableRebuildMarkOnce`.
class ReverseVerticalLayoutGroup : public engine::VerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    /// Asks for another layout pass.
    void ReBuild();
    /// The next disabling marks no rebuild.
    void DisableRebuildMarkOnce();

    bool DisableRebuildMark = false;

protected:
    void OnDisabled() override;
};

} // namespace Zarn
