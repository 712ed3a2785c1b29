#include "game/ui/look/page_fit.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/look/pop_backdrop.h"
#include "game/ui/look/stretch_scale.h"

#include <algorithm>

namespace Zarn {

namespace {

/// How far a piece held at the page's left or right edge reaches in from it; 0 for any other.
float ReachFromEdge(const engine::RectTransform& rect) {
    const engine::Vector2 min = rect.GetAnchorMin(), max = rect.GetAnchorMax();
    const float width = rect.GetRect().width;
    if (min.x == 0.0f && max.x == 0.0f)
        return rect.GetAnchoredPosition().x + (1.0f - rect.GetPivot().x) * width;
    if (min.x == 1.0f && max.x == 1.0f)
        return -rect.GetAnchoredPosition().x + rect.GetPivot().x * width;
    return 0.0f;
}

} // namespace

float PageFit::NeededWidth() const {
    if (width > 0.0f)
        return width;
    // A pop-up's frame holds the backdrop and, beside it, the panel; the panel's width is fixed.
    const PopBackdrop* backdrop = GetGameObject().GetComponentInChildren<PopBackdrop>(true);
    const engine::Transform* frame = backdrop != nullptr ? backdrop->GetTransform().GetParent() : nullptr;
    const engine::Transform* panel = frame != nullptr ? frame->Find("Panel") : nullptr;
    const auto* panelRect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (panelRect == nullptr)
        return kLayoutWidth;
    // Pieces beside the panel, held at the screen's edges (a pop-up's arrows to the next one),
    // keep clear of it.
    float side = kPopUpMargin;
    const engine::Transform& root = GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const engine::Transform& child = root.GetChild(i);
        // Hidden ones count too: they may come up while the page is shown.
        if (&child == frame)
            continue;
        if (const auto* rect = child.GetGameObject().GetComponent<engine::RectTransform>())
            side = std::max(side, ReachFromEdge(*rect) + kPopUpMargin);
    }
    return std::min(panelRect->GetSizeDelta().x + 2.0f * side, kLayoutWidth);
}

bool PageFit::InsideAnotherPage() const {
    for (const engine::Transform* up = GetTransform().GetParent(); up != nullptr; up = up->GetParent())
        if (up->GetGameObject().GetComponent<PageFit>() != nullptr)
            return true;
    return false;
}

void PageFit::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    // Only a page that covers its parent is fitted; a bubble is placed by its own code.
    const engine::RectTransform* parent = StretchedParent(rect);
    if (_fitting || parent == nullptr)
        return;
    const engine::Vector2 room = parent->GetRect().Size();
    float scale = 1.0f;
    if (!InsideAnotherPage()) {
        const float needed = NeededWidth();
        if (room.x > 0.0f && needed > room.x)
            scale = room.x / needed;
    }
    _fitting = true;
    ScaleCovering(*rect, scale, room);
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
