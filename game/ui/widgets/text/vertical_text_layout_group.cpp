/*
 * Lays children out in a column in two stages. CalcAlongAxis adds up or maximizes the children's
 * sizes and stores the totals for an axis; SetChildrenAlongAxis reads those totals back and places
 * the children, so each axis must be calculated before it is set. GetChildSizes supplies the same
 * measurements to both stages, which keeps totals and placement consistent.
 */
#include "game/ui/widgets/text/vertical_text_layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/ui_image.h"
#include "game/ui/widgets/layout/advanced_image.h"

#include <algorithm>
#include <typeinfo>

namespace Zarn {

VerticalTextLayoutGroup::VerticalTextLayoutGroup()
    : types{std::type_index(typeid(engine::UIImage)), std::type_index(typeid(AdvancedImage))} {}

void VerticalTextLayoutGroup::setSpacing(float value) {
    // An unchanged value returns early, so it does not mark the layout dirty.
    if (m_Spacing == value)
        return;
    m_Spacing = value;
    SetDirty();
}

float VerticalTextLayoutGroup::GetMinSize(const engine::RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? rect.GetSizeDelta().x : rect.GetSizeDelta().y;
}

bool VerticalTextLayoutGroup::IsNeedLockTransform(const engine::RectTransform& rectTransform) const {
    for (const engine::Component* component : rectTransform.GetGameObject().GetComponents<engine::Component>()) {
        // typeid of the dereferenced component gives its dynamic type, so a class derived from a
        // listed one does not match unless it is listed itself.
        if (std::find(types.begin(), types.end(), std::type_index(typeid(*component))) != types.end())
            return false;
    }
    return true;
}

void VerticalTextLayoutGroup::GetChildSizes(const engine::RectTransform& child, Axis axis, float& min, float& preferred,
                                            float& flexible) const {
    if (child.GetGameObject().GetComponent<engine::UIImage>() != nullptr) {
        // Equal minimum and preferred sizes keep a picture from being squeezed when space runs
        // short.
        min = preferred = GetMinSize(child, axis);
    } else {
        min = engine::LayoutUtility::GetMinSize(child, axis);
        preferred = engine::LayoutUtility::GetPreferredSize(child, axis);
    }
    flexible = engine::LayoutUtility::GetFlexibleSize(child, axis);
}

void VerticalTextLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass runs before measuring; this class reads _rectChildren but does not fill it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, true);
}

void VerticalTextLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Vertical, true);
}

void VerticalTextLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::Horizontal, true);
}

void VerticalTextLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Vertical, true);
}

void VerticalTextLayoutGroup::CalcAlongAxis(Axis axis, bool isVertical) {
    const float p =
        axis == Axis::Horizontal ? static_cast<float>(_padding.Horizontal()) : static_cast<float>(_padding.Vertical());
    float minimum = p;
    float preferred = p;
    float flexible = 0.0f;
    // True when the axis is the one children are stacked on: sizes add up there, while across it
    // the largest child decides.
    const bool alongStack = (axis == Axis::Vertical) == isVertical;
    for (const engine::RectTransform* child : _rectChildren) {
        float childMin = 0, childPreferred = 0, childFlexible = 0;
        GetChildSizes(*child, axis, childMin, childPreferred, childFlexible);
        if (alongStack) {
            minimum += childMin + m_Spacing;
            preferred += childPreferred + m_Spacing;
            flexible += childFlexible;
        } else {
            minimum = std::max(childMin + p, minimum);
            preferred = std::max(childPreferred + p, preferred);
            // A limit of 0.5 or less means no cap. The cap includes the padding: with padding 20
            // and limit 300, a child preferring 400 gives 420, cut to 300. The minimum is capped
            // too, since the preferred total is later raised to at least the minimum.
            if (limitChildPreferWidth > 0.5f) {
                minimum = std::min(minimum, limitChildPreferWidth);
                preferred = std::min(preferred, limitChildPreferWidth);
            }
            flexible = std::max(childFlexible, flexible);
        }
    }
    if (alongStack && !_rectChildren.empty()) {
        // The loop added a gap after the last child as well. With padding 20, spacing 15 and
        // children of 30 and 50, 130 becomes 115.
        minimum -= m_Spacing;
        preferred -= m_Spacing;
    }
    SetLayoutInputForAxis(minimum, std::max(minimum, preferred), flexible, axis);
}

void VerticalTextLayoutGroup::SetChildrenAlongAxis(Axis axis, bool isVertical) {
    const float size = modifyParentSize ? GetTotalPreferredSize(axis) : Size(axis);
    const float alignment = GetAlignmentOnAxis(axis);
    const float padding =
        axis == Axis::Horizontal ? static_cast<float>(_padding.Horizontal()) : static_cast<float>(_padding.Vertical());
    const int index = Index(axis);
    const auto place = [&](engine::RectTransform& child, float pos, float length) {
        if (IsNeedLockTransform(child)) {
            SetChildAlongAxis(child, axis, pos, length);
        } else {
            // A child that keeps its size is aligned inside its slot: 60 wide in a slot of 100
            // with alignment 0.5, it moves by 20.
            const float own = index == 0 ? child.GetSizeDelta().x : child.GetSizeDelta().y;
            SetChildAlongAxisKeepSize(child, axis, pos + alignment * (length - own));
        }
    };
    if ((axis == Axis::Vertical) != isVertical) {
        for (engine::RectTransform* child : _rectChildren) {
            float childMin = 0, childPreferred = 0, childFlexible = 0;
            GetChildSizes(*child, axis, childMin, childPreferred, childFlexible);
            const float upper = childFlexible > 0 ? size : childPreferred;
            // A flexible child may fill the space inside the padding, another stops at its
            // preferred size: of 280 available, a child preferring 200 takes 200. The inner max
            // keeps the upper bound from falling below the lower, which std::clamp requires.
            const float length = std::clamp(size - padding, childMin, std::max(childMin, upper));
            place(*child, GetStartOffset(axis, length), length);
        }
        return;
    }
    float pos = axis == Axis::Horizontal ? static_cast<float>(_padding.left) : static_cast<float>(_padding.top);
    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    // With spare room and no flexible child to take it, the whole block is shifted by the
    // alignment.
    if (totalFlexible == 0 && size > totalPreferred)
        pos = GetStartOffset(axis, totalPreferred - padding);
    // Share of the way from minimum to preferred: totals of 100 and 200 in a size of 150 give 0.5,
    // so a child of 40 to 80 gets 60. Equal totals are handled apart to avoid dividing by zero.
    const float t =
        totalMin == totalPreferred ? 0.0f : std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    // Surplus per unit of flexibility: 60 spare over a total of 2 gives 30 each.
    const float m = size > totalPreferred && totalFlexible > 0 ? (size - totalPreferred) / totalFlexible : 0.0f;
    for (engine::RectTransform* child : _rectChildren) {
        float childMin = 0, childPreferred = 0, childFlexible = 0;
        GetChildSizes(*child, axis, childMin, childPreferred, childFlexible);
        const float length = childMin + (childPreferred - childMin) * t + childFlexible * m;
        place(*child, pos, length);
        pos += length + m_Spacing;
    }
    if (modifyParentSize) {
        // Reached only on the stacking axis, which is vertical for the calls in this class.
        if (engine::RectTransform* parent = parentRect.Get())
            parent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size + extraSpace);
    }
}

} // namespace Zarn
