/*
 * Gives placing groups their shared steps: collecting the children to place, storing the totals
 * reported upward, and turning alignment and padding into positions. The horizontal input pass
 * refills the child list, so a subclass that overrides it needs this version to run before it
 * reads the list. Changes to settings, parent or size lead to a queued rebuild, not to immediate
 * placement.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {

bool IgnoresLayout(GameObject& object) {
    // One active ignorer saying yes is enough; a disabled one has no effect.
    for (Component* component : object.GetComponents<Component>()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component);
        if (ignorer != nullptr && component->IsActiveAndEnabled() && ignorer->IgnoreLayout())
            return true;
    }
    return false;
}

} // namespace

void LayoutGroup::SetPadding(RectOffset padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (_childAlignment == alignment)
        return;
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GameObject& child = transform.GetChild(i).GetGameObject();
        if (!child.IsActiveInHierarchy() || IgnoresLayout(child))
            continue;
        if (auto* rect = child.GetComponent<RectTransform>())
            _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis) {
    const int i = Index(axis);
    _totalMin[i] = totalMin;
    _totalPreferred[i] = totalPreferred;
    _totalFlexible[i] = totalFlexible;
}

float LayoutGroup::Size(Axis axis) const {
    const Rect rect = GetRectTransform().GetRect();
    return axis == Axis::Horizontal ? rect.width : rect.height;
}

float LayoutGroup::GetAlignmentOnAxis(Axis axis) const {
    // Relies on the anchors being numbered row by row from the upper left: 5 gives column 5 % 3 =
    // 2, so 1 (right), and row 5 / 3 = 1, so 0.5 (middle).
    const int anchor = static_cast<int>(_childAlignment);
    if (axis == Axis::Horizontal)
        return static_cast<float>(anchor % 3) * 0.5f;
    return static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpace) const {
    const bool horizontal = axis == Axis::Horizontal;
    const float required = requiredSpace + static_cast<float>(horizontal ? _padding.Horizontal() : _padding.Vertical());
    // In a group 200 wide with 10 left and 20 right padding, content of 110 leaves 60: centred, it
    // starts at 10 + 30 = 40. Content that is too long makes the surplus negative, so centring
    // spills it over both ends.
    const float surplus = Size(axis) - required;
    return static_cast<float>(horizontal ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        pos, size);
}

void LayoutGroup::SetChildAlongAxisKeepSize(RectTransform& child, Axis axis, float pos) {
    const Rect rect = child.GetRect();
    SetChildAlongAxis(child, axis, pos, axis == Axis::Horizontal ? rect.width : rect.height);
}

void LayoutGroup::SetDirty() {
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnEnabled() {
    SetDirty();
}

void LayoutGroup::OnDisabled() {
    _rectChildren.clear();
    // Calls the rebuilder directly, as SetDirty would drop the request if the group already counts
    // as inactive.
    if (RectTransform* parent = GetRectTransform().GetParentRect())
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // The group's own pass resizes it; only outside changes need another pass.
    if (!CanvasUpdateRegistry::IsRebuildingLayout())
        SetDirty();
}

} // namespace engine
