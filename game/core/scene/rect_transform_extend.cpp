/*
 * Works out points and sizes of UI rectangles from the transform and rectangle as they stand at
 * each call, keeping no state between calls.
 */
#include "game/core/scene/rect_transform_extend.h"

#include "engine/base/errors.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

engine::Vector3 RectTransformExtend::GetWidgetWorldPoint(const engine::RectTransform& target) {
    const engine::Transform& transform = target.GetTransform();
    const engine::Transform* parent = transform.GetParent();
    if (parent == nullptr)
        throw engine::NullReferenceError("The widget has no parent to place its centre in.");
    const engine::Rect rect = target.GetRect();
    const engine::Vector2 pivot = target.GetPivot();
    // The local position is where the pivot sits in the parent's space, so the centre lies (0.5 -
    // pivot) times the size away: a pivot of (0, 1) on a 200 by 100 rectangle shifts it by (+100,
    // -50).
    engine::Vector3 centre = transform.GetLocalPosition();
    centre.x += (0.5f - pivot.x) * rect.width;
    centre.y += (0.5f - pivot.y) * rect.height;
    return parent->TransformPoint(centre);
}

engine::Vector3 RectTransformExtend::GetWorldPointInWidget(const engine::RectTransform& target,
                                                           engine::Vector3 worldPoint) {
    return target.GetTransform().InverseTransformPoint(worldPoint);
}

float RectTransformExtend::Width(const engine::RectTransform& rect) {
    return rect.GetRect().width;
}

float RectTransformExtend::Height(const engine::RectTransform& rect) {
    return rect.GetRect().height;
}
