#pragma once

#include "engine/ui/rect_transform.h"

#include <functional>

namespace engine {

class ILayoutElement;

/// What a layout group reads of a child: the winning value among the child's layout elements
/// (highest priority that has a say, the largest value at equal priority), or a default.
/// Preferred sizes are never below the minimum; a child with no element reads 0, 0 and 0.
class LayoutUtility {
public:
    using Axis = RectTransform::Axis;

    static float GetMinSize(const RectTransform& rect, Axis axis);
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
    static float GetMinWidth(const RectTransform& rect);
    static float GetPreferredWidth(const RectTransform& rect);
    static float GetFlexibleWidth(const RectTransform& rect);
    static float GetMinHeight(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
    static float GetFlexibleHeight(const RectTransform& rect);

    /// The winning value of `property`, or `defaultValue` when no element has a say.
    static float GetLayoutProperty(const RectTransform& rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue);
};

} // namespace engine
