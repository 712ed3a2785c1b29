#pragma once

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
}

/// Points and sizes of UI rectangles, shared by the pages that place things over other widgets.
class RectTransformExtend {
public:
    /// The world position of the centre of the target's rectangle, wherever its pivot lies. The
    /// target must have a parent; a root throws `NullReferenceError`.
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target);
    /// `worldPoint` in the target's own space.
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint);
    /// The rectangle's size in its own local units.
    static float Width(const engine::RectTransform& rect);
    static float Height(const engine::RectTransform& rect);
};
