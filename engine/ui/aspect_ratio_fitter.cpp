/*
 * Sizes an element to a ratio during the horizontal layout step, where `UpdateRect` sets one side
 * or both. The setters and change events only queue that layout, and an inactive element queues
 * nothing. Both axes are settled in the one step, so the vertical step stays empty.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    if (_aspectMode == mode)
        return;
    _aspectMode = mode;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // The floor keeps the ratio positive, since `UpdateRect` divides by it.
    ratio = std::max(0.001f, ratio);
    if (_aspectRatio == ratio)
        return;
    _aspectRatio = ratio;
    SetDirty();
}

void AspectRatioFitter::SetLayoutHorizontal() {
    UpdateRect();
}

void AspectRatioFitter::SetLayoutVertical() {}

void AspectRatioFitter::UpdateRect() {
    if (!IsActive())
        return;
    RectTransform& rect = GetRectTransform();
    const Rect own = rect.GetRect();
    switch (_aspectMode) {
    case AspectMode::None:
        break;
    case AspectMode::WidthControlsHeight:
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, own.width / _aspectRatio);
        break;
    case AspectMode::HeightControlsWidth:
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, own.height * _aspectRatio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        RectTransform* parent = rect.GetParentRect();
        if (parent == nullptr)
            break;
        const Rect area = parent->GetRect();
        // A parent without height counts as not wider, which avoids the division.
        const bool wider = area.height > 0 && area.width / area.height > _aspectRatio;
        // Fitting is bound by the parent's shorter side for the ratio, enveloping by the longer.
        const bool byHeight = wider == (_aspectMode == AspectMode::FitInParent);
        // With ratio 1 in a 200 by 100 parent, fitting gives 100 by 100 and enveloping 200 by 200.
        const Vector2 size = byHeight ? Vector2{area.height * _aspectRatio, area.height}
                                      : Vector2{area.width, area.width / _aspectRatio};
        // With anchors stretched over the parent, the size delta is the difference from its size:
        // (-100, 0) or (0, 100) in that example.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({size.x - area.width, size.y - area.height});
        break;
    }
    }
}

void AspectRatioFitter::SetDirty() {
    if (IsActive())
        LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void AspectRatioFitter::OnRectTransformDimensionsChange() {
    // A size change that arrives during a rebuild must not queue another one.
    if (!CanvasUpdateRegistry::IsRebuildingLayout())
        SetDirty();
}

} // namespace engine
