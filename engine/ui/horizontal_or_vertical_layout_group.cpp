/*
 * Measures and places a single line of children for both directions. CalcAlongAxis first combines
 * the children's sizes into totals for the group; once the group has its size,
 * SetChildrenAlongAxis compares it with those totals and hands out the space. Both take each
 * child's sizes from GetChildSizes, so the totals match what is handed out later. A change to a
 * setting marks the layout dirty only when the value differs.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include "engine/ui/layout_utility.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    if (_spacing == value)
        return;
    _spacing = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& field, bool value) {
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    SetFlag(_childForceExpandWidth, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    SetFlag(_childForceExpandHeight, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    SetFlag(_childControlWidth, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    SetFlag(_childControlHeight, value);
}

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, Axis axis, bool controlSize,
                                               bool childForceExpand) const {
    ChildSizes sizes;
    // Without control the current size is both minimum and preferred, so the child can neither
    // shrink nor grow; force expand below can still widen the slot around it.
    if (!controlSize) {
        const Rect rect = child.GetRect();
        sizes.min = axis == Axis::Horizontal ? rect.width : rect.height;
        sizes.preferred = sizes.min;
    } else {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (childForceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis, bool isVertical) {
    const bool horizontal = axis == Axis::Horizontal;
    const auto combinedPadding = static_cast<float>(horizontal ? _padding.Horizontal() : _padding.Vertical());
    const bool controlSize = horizontal ? _childControlWidth : _childControlHeight;
    const bool forceExpand = horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    // True for the axis across the line: a row (isVertical false) measured vertically, or a column
    // measured horizontally.
    const bool alongOtherAxis = isVertical == horizontal;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    for (const RectTransform* child : _rectChildren) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            // Each child adds one gap, and the surplus gap comes off after the loop. Minimums 50
            // and 70 with spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150.
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    if (!alongOtherAxis && !_rectChildren.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below minimum, which would turn the interpolation range in
    // SetChildrenAlongAxis negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, bool isVertical) {
    const bool horizontal = axis == Axis::Horizontal;
    const float size = Size(axis);
    const bool controlSize = horizontal ? _childControlWidth : _childControlHeight;
    const bool forceExpand = horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical == horizontal;
    const auto combinedPadding = static_cast<float>(horizontal ? _padding.Horizontal() : _padding.Vertical());

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : _rectChildren) {
            const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
            // A flexible child may fill the inner size, others stop at their preferred size: with
            // 180 inside, minimum 50 and preferred 80, the result is 180 or 80. The inner max
            // keeps the upper bound from dropping below the lower one, which std::clamp does not
            // allow.
            const float required =
                std::clamp(innerSize, sizes.min, std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is shifted by its share of the free room: own
                // size 80 in a slot of 180 at alignment 0.5 moves by 50.
                const Rect rect = child->GetRect();
                const float own = horizontal ? rect.width : rect.height;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment, own);
            }
        }
        return;
    }

    float pos = static_cast<float>(horizontal ? _padding.left : _padding.top);
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the whole line is aligned as one block. The total
        // includes padding, which is removed before asking for the offset. Otherwise a surplus of
        // 90 over flexible sizes 1 and 2 gives 30 per unit, so 30 and 60.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Runs from 0 at the total minimum to 1 at the total preferred size. With totals 100 and 300
    // and a size of 200 it is 0.5, so a child of 40 to 120 gets 80. Equal totals are skipped to
    // avoid a division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (RectTransform* child : _rectChildren) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minMaxLerp + sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const Rect rect = child->GetRect();
            const float own = horizontal ? rect.width : rect.height;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment, own);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay within
        // their shares.
        pos += childSize + _spacing;
    }
}

} // namespace engine
