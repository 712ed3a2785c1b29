/*
 * Enlarges a part stretched over its parent once the parent is taller than `height`, fitting it
 * again whenever it is enabled, resized or given a new parent.
 */
#include "game/ui/look/fill_height.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/look/stretch_scale.h"

#include <algorithm>

namespace Zarn {

float FillHeight::ScaleFor(float room) const {
    if (height <= 0.0f || room <= height)
        return 1.0f;
    // With a height of 600 and a maxScale of 1.5, a room of 750 gives 1.25 and one of 1200 gives
    // 1.5. A maxScale below 1 counts as 1, so the part is never shrunk.
    return std::min(room / height, std::max(1.0f, maxScale));
}

void FillHeight::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    // Only a part stretched over its parent is fitted.
    const engine::RectTransform* parent = StretchedParent(rect);
    if (_fitting || parent == nullptr)
        return;
    const engine::Vector2 room = parent->GetRect().Size();
    // Resizing the rectangle can call OnRectTransformDimensionsChange and so Fit again; the flag
    // ends that inner call at once.
    _fitting = true;
    ScaleCovering(*rect, ScaleFor(room.y), room);
    _fitting = false;
}

void FillHeight::OnEnabled() {
    UIBehaviour::OnEnabled();
    Fit();
}

void FillHeight::OnRectTransformDimensionsChange() {
    UIBehaviour::OnRectTransformDimensionsChange();
    Fit();
}

void FillHeight::OnTransformParentChanged() {
    UIBehaviour::OnTransformParentChanged();
    Fit();
}

} // namespace Zarn
