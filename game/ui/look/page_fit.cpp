#include "game/ui/look/page_fit.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/look/pop_backdrop.h"

namespace Zarn {

float PageFit::NeededWidth() const {
    if (width > 0.0f)
        return width;
    // A pop-up's frame holds the backdrop and, beside it, the panel; the panel's width is fixed.
    if (const PopBackdrop* backdrop = GetGameObject().GetComponentInChildren<PopBackdrop>(true)) {
        const engine::Transform* frame = backdrop->GetTransform().GetParent();
        const engine::Transform* panel = frame != nullptr ? frame->Find("Panel") : nullptr;
        if (panel != nullptr)
            if (const auto* rect = panel->GetGameObject().GetComponent<engine::RectTransform>())
                return rect->GetSizeDelta().x + 2.0f * kPopUpMargin;
    }
    return kLayoutWidth;
}

bool PageFit::InsideAnotherPage() const {
    for (const engine::Transform* up = GetTransform().GetParent(); up != nullptr; up = up->GetParent())
        if (up->GetGameObject().GetComponent<PageFit>() != nullptr)
            return true;
    return false;
}

void PageFit::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = rect != nullptr ? rect->GetParentRect() : nullptr;
    // Only a page that covers its parent is fitted; a bubble is placed by its own code.
    if (_fitting || parent == nullptr || rect->GetAnchorMin() != engine::Vector2{0.0f, 0.0f} ||
        rect->GetAnchorMax() != engine::Vector2{1.0f, 1.0f})
        return;
    const engine::Vector2 room = parent->GetRect().Size();
    float scale = 1.0f;
    if (!InsideAnotherPage()) {
        const float needed = NeededWidth();
        if (room.x > 0.0f && needed > room.x)
            scale = room.x / needed;
    }
    _fitting = true;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    rect->SetSizeDelta({room.x / scale - room.x, room.y / scale - room.y});
    _fitting = false;
}

void PageFit::OnEnabled() {
    UIBehaviour::OnEnabled();
    Fit();
}

void PageFit::OnFirstFrame() {
    // The page's code may size its pop-up's panel once it is built.
    Fit();
}

void PageFit::OnRectTransformDimensionsChange() {
    UIBehaviour::OnRectTransformDimensionsChange();
    Fit();
}

void PageFit::OnTransformParentChanged() {
    UIBehaviour::OnTransformParentChanged();
    Fit();
}

} // namespace Zarn
