#pragma once

#include "engine/text/text_generation_settings.h"
#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

#include <vector>

namespace engine {

/// Space kept free inside a rectangle's edges.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

/// The base of the groups that place their children. Each layout pass it gathers the active
/// children that do not ignore layout, reports its own minimum, preferred and flexible sizes
/// to the group above, and places the children inside its padding; `childAlignment` says
/// where children that do not fill the space sit. Subclasses implement the four passes with
/// `SetLayoutInputForAxis` and `SetChildAlongAxis`.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    using Axis = RectTransform::Axis;

    RectOffset GetPadding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    /// The children placed by the last pass, in sibling order.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

protected:
    static int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis);
    /// Where content `requiredSpace` long (padding excluded) starts, after the padding and the
    /// alignment's share of the space left over.
    float GetStartOffset(Axis axis, float requiredSpace) const;
    /// 0 for left/top alignment, 0.5 for centre, 1 for right/bottom.
    float GetAlignmentOnAxis(Axis axis) const;
    /// Places a child `pos` in from the left or top edge, `size` long.
    void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
    /// Places a child at `pos` keeping its own size.
    void SetChildAlongAxisKeepSize(RectTransform& child, Axis axis, float pos);
    float GetTotalMinSize(Axis axis) const { return _totalMin[Index(axis)]; }
    float GetTotalPreferredSize(Axis axis) const { return _totalPreferred[Index(axis)]; }
    float GetTotalFlexibleSize(Axis axis) const { return _totalFlexible[Index(axis)]; }
    float Size(Axis axis) const;

    /// Asks for a rebuild of this group's layout.
    void SetDirty();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override { SetDirty(); }

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;

private:
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

} // namespace engine
