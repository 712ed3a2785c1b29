#include "game/ui/look/fill_height.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Zarn {

float FillHeight::ScaleFor(float room) const {
    if (height <= 0.0f || room <= height)
        return 1.0f;
    return std::min(room / height, std::max(1.0f, maxScale));
}

void FillHeight::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = rect != nullptr ? rect->GetParentRect() : nullptr;
    // Only a part stretched over its parent is fitted.
    if (_fitting || parent == nullptr || rect->GetAnchorMin() != engine::Vector2{0.0f, 0.0f} ||
        rect->GetAnchorMax() != engine::Vector2{1.0f, 1.0f})
        return;
    const engine::Vector2 room = parent->GetRect().Size();
    const float scale = ScaleFor(room.y);
    _fitting = true;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    rect->SetSizeDelta({room.x / scale - room.x, room.y / scale - room.y});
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
