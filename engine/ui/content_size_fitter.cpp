/*
 * Fits a rectangle to its content in the layout pass. Changes of mode or size only mark the layout
 * for rebuild; the rebuild then comes back through SetLayoutHorizontal and SetLayoutVertical,
 * which resize one axis at a time.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_horizontalFit == mode)
        return;
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_verticalFit == mode)
        return;
    _verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    HandleSelfFittingAlongAxis(Axis::Horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleSelfFittingAlongAxis(Axis::Vertical);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? _horizontalFit : _verticalFit;
    // Leaves before the rectangle is touched, so an unconstrained axis keeps its size.
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = GetRectTransform();
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetDirty() {
    if (IsActive())
        LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// Marks the parent directly, bypassing the IsActive check in SetDirty; without a parent rectangle
// nothing is marked.
void ContentSizeFitter::OnDisabled() {
    if (RectTransform* parent = GetRectTransform().GetParentRect())
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    // Resizing during a layout rebuild, including by this fitter, must not queue another rebuild
    // of the same rectangle.
    if (!CanvasUpdateRegistry::IsRebuildingLayout())
        SetDirty();
}

} // namespace engine
