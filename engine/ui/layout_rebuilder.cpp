/*
 * Finds the rectangle from which a changed layout must be redone, and runs the passes over the
 * tree below it. Both walks look up the active components anew at each object they visit, so
 * disabled ones take no part. Input is gathered from the children up and placement goes from the
 * parent down, one axis after the other.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/rect_transform.h"

#include <functional>

namespace engine {

namespace {

bool IsActiveComponent(Component* component) {
    return component->IsActiveAndEnabled();
}

template <typename T>
std::vector<T*> Active(GameObject& object) {
    std::vector<T*> result;
    for (Component* component : object.GetComponents<Component>()) {
        if (auto* found = dynamic_cast<T*>(component); found && IsActiveComponent(component))
            result.push_back(found);
    }
    return result;
}

bool HasActiveGroup(GameObject& object) {
    return !Active<ILayoutGroup>(object).empty();
}

// Children that ignore layout are kept, so groups inside them are still laid out.
std::vector<RectTransform*> ChildRects(RectTransform& rect) {
    std::vector<RectTransform*> children;
    Transform& transform = rect.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GameObject& child = transform.GetChild(i).GetGameObject();
        if (!child.IsActiveInHierarchy())
            continue;
        if (auto* childRect = child.GetComponent<RectTransform>())
            children.push_back(childRect);
    }
    return children;
}

/// Elements calculate after their children: a group's input sums what is below it.
void Calculate(RectTransform& rect, const std::function<void(ILayoutElement&)>& action) {
    GameObject& object = rect.GetGameObject();
    // Below an object that no layout drives, nothing reads the children's sizes.
    if (HasActiveGroup(object)) {
        for (RectTransform* child : ChildRects(rect))
            Calculate(*child, action);
    }
    for (ILayoutElement* element : Active<ILayoutElement>(object))
        action(*element);
}

/// Controllers set sizes before their children read them; fitters before groups.
void Control(RectTransform& rect, const std::function<void(ILayoutController&)>& action) {
    GameObject& object = rect.GetGameObject();
    const auto controllers = Active<ILayoutController>(object);
    // A group below this object is a root of its own, since marking stops climbing at an object
    // without a group.
    if (controllers.empty())
        return;
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller))
            action(*controller);
    }
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(controller))
            action(*controller);
    }
    for (RectTransform* child : ChildRects(rect))
        Control(*child, action);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.GetParentRect(); parent != nullptr; parent = parent->GetParentRect()) {
        // With a label in a row group in a column group in a plain panel, the climb passes the
        // row, takes the column and stops at the panel, so the column is queued. A group above the
        // panel is not reached.
        if (!HasActiveGroup(parent->GetGameObject()))
            break;
        root = parent;
    }
    // No group above and no controller here means nothing would be placed, so no pass is queued.
    if (root == &rect && Active<ILayoutController>(rect.GetGameObject()).empty())
        return;
    CanvasUpdateRegistry::RegisterLayoutRoot(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root);
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    // The order is fixed: vertical input may depend on the widths that horizontal placement has
    // just set.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

} // namespace engine
