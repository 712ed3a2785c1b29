/*
 * Lays out children in one row or column, in the two steps of a layout group. The calculate
 * methods first report, per axis, the size the children ask for; the set methods then place the
 * children using those totals, so they must run afterwards. IsDriven decides for both steps
 * whether the group sizes a child or leaves its size alone, which keeps measuring and placing
 * consistent.
 */
#include "game/ui/widgets/layout/auto_fit_layout_group.h"

#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "game/ui/widgets/layout/layout_child_size.h"

#include <algorithm>

namespace Zarn {

namespace {

// Compares identity, not content; an empty reference matches no child.
bool Contains(const std::vector<engine::Ref<engine::RectTransform>>& list, const engine::RectTransform& child) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &child; });
}

} // namespace

float AutoFitLayoutGroup::GetSpacing() const {
    return m_Spacing;
}

void AutoFitLayoutGroup::SetSpacing(float value) {
    if (value == m_Spacing)
        return;
    m_Spacing = value;
    SetDirty();
}

int AutoFitLayoutGroup::GetDirection() const {
    return m_Direction;
}

void AutoFitLayoutGroup::SetDirection(int value) {
    if (value == m_Direction)
        return;
    m_Direction = value;
    SetDirty();
}

AutoFitType AutoFitLayoutGroup::GetContainerStyle() const {
    return m_ContainerStyle;
}

void AutoFitLayoutGroup::SetContainerStyle(AutoFitType value) {
    if (value == m_ContainerStyle)
        return;
    m_ContainerStyle = value;
    SetDirty();
}

bool AutoFitLayoutGroup::GetLastChildForceExpand() const {
    return m_LastChildForceExpand;
}

void AutoFitLayoutGroup::SetLastChildForceExpand(bool value) {
    if (value == m_LastChildForceExpand)
        return;
    m_LastChildForceExpand = value;
    SetDirty();
}

bool AutoFitLayoutGroup::IsAlong(Axis axis) const {
    return Index(axis) == m_Direction;
}

// The two lists work in opposite senses: across the direction a child must be listed to be sized,
// along it a child is sized unless listed.
bool AutoFitLayoutGroup::IsDriven(const engine::RectTransform& child, Axis axis) const {
    if (!IsAlong(axis))
        return Contains(ControlOtherAxisChildren, child);
    return !Contains(IgnoreControlAlongAxisChildren, child);
}

// Minimum and preferred are the same number, so the group reports no room for shrinking its
// children.
AutoFitLayoutGroup::Sizes AutoFitLayoutGroup::GetChildSizes(const engine::RectTransform& child, Axis axis) const {
    const float size =
        IsDriven(child, axis) ? engine::LayoutUtility::GetPreferredSize(child, axis) : ScaledSizeOnAxis(child, axis);
    return {size, size};
}

void AutoFitLayoutGroup::CalculateLayoutInputHorizontal() {
    // This class only reads _rectChildren and does not fill it, so the base step goes first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal);
}

void AutoFitLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Vertical);
}

void AutoFitLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal);
}

void AutoFitLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical);
}

// Adds up along the direction and takes the largest child across it. With padding 20, spacing 15
// and children of 100 and 50, the total along is 20 + 115 + 65 - 15 = 185; across, the same sizes
// give 120.
void AutoFitLayoutGroup::CalcAlongAxis(Axis axis) {
    const auto p = static_cast<float>(axis == Axis::Horizontal ? _padding.Horizontal() : _padding.Vertical());
    float totalMin = p, totalPreferred = p;
    const bool along = IsAlong(axis);
    for (const engine::RectTransform* child : _rectChildren) {
        const Sizes sizes = GetChildSizes(*child, axis);
        if (along) {
            totalMin += sizes.min + m_Spacing;
            totalPreferred += sizes.preferred + m_Spacing;
        } else {
            totalMin = std::max(totalMin, sizes.min + p);
            totalPreferred = std::max(totalPreferred, sizes.preferred + p);
        }
    }
    // Takes back the spacing added after the last child. An empty group added none and must keep
    // its bare padding.
    if (along && !_rectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), 0, axis);
}

void AutoFitLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    const bool along = IsAlong(axis);
    // The resize comes before size is read below; otherwise children would be measured against the
    // old length.
    if (along && m_ContainerStyle == AutoFitType::ContainerExpand) {
        GetRectTransform().SetSizeWithCurrentAnchors(axis, GetTotalPreferredSize(axis));
        SetDirty();
    }
    const float size = SizeDeltaOnAxis(GetRectTransform(), axis);
    const float alignment = GetAlignmentOnAxis(axis);
    const auto p = static_cast<float>(axis == Axis::Horizontal ? _padding.Horizontal() : _padding.Vertical());

    // A child that keeps its size is aligned inside its slot instead: 60 wide in a slot of 100
    // with alignment 0.5, it moves by 20.
    auto place = [&](engine::RectTransform& child, float pos, float length) {
        if (IsDriven(child, axis))
            SetChildAlongAxis(child, axis, pos, length);
        else
            SetChildAlongAxisKeepSize(child, axis, pos + alignment * (length - SizeDeltaOnAxis(child, axis)));
    };

    if (!along) {
        for (engine::RectTransform* child : _rectChildren) {
            const Sizes sizes = GetChildSizes(*child, axis);
            // As both limits are equal, the result is the child's own size, whatever room the
            // group has.
            const float length = engine::Mathf::Clamp(size - p, sizes.min, sizes.preferred);
            place(*child, GetStartOffset(axis, length), length);
        }
        return;
    }

    float pos = static_cast<float>(axis == Axis::Horizontal ? _padding.left : _padding.top);
    const float totalPreferred = GetTotalPreferredSize(axis);
    // Content shorter than the group starts where the alignment puts it. The padding is taken off
    // because the total includes it.
    if (GetTotalFlexibleSize(axis) == 0 && size > totalPreferred)
        pos = GetStartOffset(axis, totalPreferred - p);
    const bool lastFills = m_ContainerStyle == AutoFitType::ContainerFixed && m_LastChildForceExpand;
    for (std::size_t i = 0; i < _rectChildren.size(); ++i) {
        engine::RectTransform& child = *_rectChildren[i];
        // Children that do not fit are cut short at the group's end, down to nothing.
        float length = std::min(GetChildSizes(child, axis).preferred, size - pos);
        // The last child only ever grows here. In a group of 300 with pos at 100, a preferred 50
        // becomes 200.
        if (lastFills && i + 1 == _rectChildren.size() && IsDriven(child, axis))
            length = std::max(length, size - pos);
        place(child, pos, length);
        pos += length + m_Spacing;
    }
}

} // namespace Zarn
