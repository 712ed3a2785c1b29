/*
 * Answers size queries by asking the active layout elements on an object and picking one value.
 * The methods for single sizes and axes all end in the same search and differ in the property they
 * pass to it; preferred sizes are then raised to the minimum.
 */
#include "engine/ui/layout_utility.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_element_interfaces.h"

#include <algorithm>

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    float best = defaultValue;
    // Lower than any ordinary priority, so the first element with a say replaces the default, even
    // with a smaller value.
    int bestPriority = -1 << 30;
    for (Component* component : rect.GetGameObject().GetComponents<Component>()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (element == nullptr || !component->IsActiveAndEnabled())
            continue;
        const float value = property(*element);
        // A negative value is no answer, so it must not take the win from an element that has one;
        // 0 does count.
        if (value < 0.0f)
            continue;
        const int priority = element->LayoutPriority();
        // With 120 at priority 0 and 80 at priority 1, 80 wins in either order; with both at
        // priority 0, 120 wins.
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

float LayoutUtility::GetMinWidth(const RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f);
}

float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
    // The minimum is a separate search, so it may come from another element: minimum 100 and
    // preferred 80 give 100.
    return std::max(GetMinWidth(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(const RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
    return std::max(GetMinHeight(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace engine
