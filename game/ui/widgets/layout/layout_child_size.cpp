/*
 * Reads a rectangle's size on one axis, either as stored or multiplied by its local scale.
 */
#include "game/ui/widgets/layout/layout_child_size.h"

#include "engine/scene/transform.h"

namespace Zarn {

float ScaledSizeOnAxis(const engine::RectTransform& child, engine::RectTransform::Axis axis) {
    const engine::Vector3 scale = child.GetTransform().GetLocalScale();
    // A width of 100 at local scale 0.5 gives 50; parent scales play no part.
    return SizeDeltaOnAxis(child, axis) * (axis == engine::RectTransform::Axis::Horizontal ? scale.x : scale.y);
}

float SizeDeltaOnAxis(const engine::RectTransform& rect, engine::RectTransform::Axis axis) {
    const engine::Vector2 size = rect.GetSizeDelta();
    return axis == engine::RectTransform::Axis::Horizontal ? size.x : size.y;
}

} // namespace Zarn
