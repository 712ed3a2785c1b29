/*
 * Measures children on each axis, then places them from those totals. The calculate pass sums
 * sizes along the row or column, or takes the largest across it, hands the totals to the base
 * group and records overflow in outLimit. The set pass reads the totals back to divide the space,
 * so it relies on a calculate pass for the same axis having run first. Both passes take child
 * sizes from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "game/ui/widgets/layout/button_layout_group.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/ui_image.h"
#include "game/ui/widgets/layout/advanced_image.h"
#include "game/ui/widgets/layout/layout_child_size.h"
#include "game/ui/widgets/text/custom_image.h"

#include <algorithm>
#include <typeinfo>

namespace Zarn {

ButtonLayoutGroup::ButtonLayoutGroup()
    : types{typeid(engine::UIImage), typeid(AdvancedImage), typeid(CustomUI::CustomImage)} {}

// The value is a gap between neighbours along the row or column; it plays no part across it.
float ButtonLayoutGroup::GetSpacing() const {
    return m_Spacing;
}

void ButtonLayoutGroup::SetSpacing(float value) {
    if (value == m_Spacing)
        return;
    m_Spacing = value;
    SetDirty();
}

// The answer dates from the last calculate pass for each axis, and both entries are false before
// the first.
std::array<bool, 2> ButtonLayoutGroup::OutLimit() const {
    return outLimit;
}

ButtonLayoutGroup::Sizes ButtonLayoutGroup::GetChildSizes(const engine::RectTransform& child, Axis axis) const {
    const float flexible = engine::LayoutUtility::GetFlexibleSize(child, axis);
    if (child.GetGameObject().GetComponent<engine::UIImage>() != nullptr) {
        // Minimum and preferred are equal here, so the shrinking step cannot take space from an
        // image child. Its flexible share still counts and can widen its slot.
        const float size = ScaledSizeOnAxis(child, axis);
        return {size, size, flexible};
    }
    return {engine::LayoutUtility::GetMinSize(child, axis), engine::LayoutUtility::GetPreferredSize(child, axis),
            flexible};
}

bool ButtonLayoutGroup::IsDriven(const engine::RectTransform& child) const {
    for (engine::Component* component : child.GetGameObject().GetComponents<engine::Component>()) {
        // The comparison is on the exact runtime type: a class derived from a listed one does not
        // match unless it is listed itself. One match among the components is enough to leave the
        // child's size alone.
        const std::type_index type = typeid(*component);
        if (std::find(types.begin(), types.end(), type) != types.end())
            return false;
    }
    return true;
}

void ButtonLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call comes before the walk over _rectChildren, a list this class never fills
    // itself. The vertical pass has no such call.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal);
}

void ButtonLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Vertical);
}

void ButtonLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal);
}

void ButtonLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical);
}

void ButtonLayoutGroup::CalcAlongAxis(Axis axis) {
    const int a = Index(axis);
    // True when this axis is not the one the children follow: y for a row, x for a column.
    const bool across = (a == 1) != m_IsVertical;
    const auto p = static_cast<float>(a == 0 ? _padding.Horizontal() : _padding.Vertical());
    float totalMin = p, totalPreferred = p, totalFlexible = 0;
    for (const engine::RectTransform* child : _rectChildren) {
        const Sizes sizes = GetChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(totalMin, sizes.min + p);
            totalPreferred = std::max(totalPreferred, sizes.preferred + p);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        } else {
            totalMin += sizes.min + m_Spacing;
            totalPreferred += sizes.preferred + m_Spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a gap after every child, so the last one comes off. Padding 20 and two
    // children of 100 with spacing 15 give 20 + 115 + 115 - 15 = 235. An empty group has no gap to
    // remove.
    if (!across && !_rectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
    outLimit[static_cast<std::size_t>(a)] = SizeDeltaOnAxis(GetRectTransform(), axis) < totalPreferred;
}

void ButtonLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    const int a = Index(axis);
    const bool across = (a == 1) != m_IsVertical;
    const float size = Size(axis);
    const float alignment = GetAlignmentOnAxis(axis);
    const auto p = static_cast<float>(a == 0 ? _padding.Horizontal() : _padding.Vertical());

    auto place = [&](engine::RectTransform& child, float pos, float length) {
        // A child that keeps its size is aligned inside its slot: 60 wide in a slot of 100 at
        // alignment 0.5, it starts 20 further on.
        if (IsDriven(child))
            SetChildAlongAxis(child, axis, pos, length);
        else
            SetChildAlongAxisKeepSize(child, axis, pos + alignment * (length - SizeDeltaOnAxis(child, axis)));
    };

    if (across) {
        for (engine::RectTransform* child : _rectChildren) {
            const Sizes sizes = GetChildSizes(*child, axis);
            // With size 100, padding 20 and preferred 60, a child gets 60, or 80 if it is
            // flexible. The minimum wins when it fits neither.
            const float length = engine::Mathf::Clamp(size - p, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            place(*child, GetStartOffset(axis, length), length);
        }
        return;
    }

    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    float pos = static_cast<float>(a == 0 ? _padding.left : _padding.top);
    // Spare space nobody can absorb moves the whole run by the alignment. Padding is taken off
    // because the total includes it, while the offset is asked for the content alone.
    if (totalFlexible == 0 && size > totalPreferred)
        pos = GetStartOffset(axis, totalPreferred - p);
    // Between the totals all children grow in step: minimum 100, preferred 200 and size 150 give t
    // = 0.5, halfway for each. Equal totals would divide by zero, hence the test.
    const float t =
        totalMin == totalPreferred ? 0.0f : engine::Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    // Space beyond the preferred total, per unit of flexible size: 300 against 200 with a flexible
    // total of 2 gives 50.
    const float m = size > totalPreferred && totalFlexible > 0 ? (size - totalPreferred) / totalFlexible : 0.0f;
    for (engine::RectTransform* child : _rectChildren) {
        const Sizes sizes = GetChildSizes(*child, axis);
        // A child that no longer fits gets its minimum rather than less.
        const float length =
            sizes.min >= size - pos ? sizes.min : sizes.min + (sizes.preferred - sizes.min) * t + m * sizes.flexible;
        place(*child, pos, length);
        // The step is the slot's length, even for a child that kept another size.
        pos += length + m_Spacing;
    }
}

} // namespace Zarn
