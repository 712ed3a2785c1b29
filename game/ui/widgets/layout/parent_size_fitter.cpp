/*
 * Lets the base fitter size the element on an axis, then sets the parent to that size plus
 * padding, within the bounds, if fitting is switched on for that axis.
 */
#include "game/ui/widgets/layout/parent_size_fitter.h"

#include <algorithm>

namespace Zarn {

void ParentSizeFitter::SetLayoutHorizontal() {
    // Must come first, since FitParent reads the rectangle this call resizes.
    ContentSizeFitter::SetLayoutHorizontal();
    FitParent(Axis::Horizontal);
}

void ParentSizeFitter::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    FitParent(Axis::Vertical);
}

void ParentSizeFitter::FitParent(Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    engine::RectTransform& self = GetRectTransform();
    engine::RectTransform* parent = self.GetParentRect();
    if (!(horizontal ? m_FitParentHorizontal : m_FitParentVertical) || parent == nullptr)
        return;
    const engine::Rect rect = self.GetRect();
    float size = horizontal ? rect.width + static_cast<float>(m_PaddingToParent.Horizontal())
                            : rect.height + static_cast<float>(m_PaddingToParent.Vertical());
    const float minimum = horizontal ? m_MinSizeX : m_MinSizeY;
    const float maximum = horizontal ? m_MaxSizeX : m_MaxSizeY;
    if (minimum > kBoundEpsilon)
        size = std::max(minimum, size);
    // Applied last, so the maximum wins over a larger minimum: 350 with minimum 300 and maximum
    // 200 gives 200.
    if (maximum > kBoundEpsilon)
        size = std::min(maximum, size);
    parent->SetSizeWithCurrentAnchors(axis, size);
}

} // namespace Zarn
