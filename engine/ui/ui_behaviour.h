#pragma once

#include "engine/scene/component.h"

namespace engine {

class RectTransform;

/// The base of every UI component. Besides the scene's hooks it hears what happens to its
/// rectangle and its place among canvases and canvas groups, so that graphics, layouts and
/// controls can react without polling every frame.
class UIBehaviour : public Component {
public:
    /// Active in the hierarchy, enabled and not destroyed: what every UI check means by "active".
    virtual bool IsActive() const { return IsActiveAndEnabled(); }
    /// The rectangle of this object; added when the object has none yet.
    RectTransform& GetRectTransform() const;

    /// The rectangle's size or pivot changed (after layout or a parent's resize).
    virtual void OnRectTransformDimensionsChange() {}
    /// The object moved to another parent (noticed on the next canvas update).
    virtual void OnTransformParentChanged() {}
    /// A canvas group above changed alpha, interactable or raycast blocking.
    virtual void OnCanvasGroupChanged() {}
    /// The canvas this object belongs to may have changed.
    virtual void OnCanvasHierarchyChanged() {}
};

} // namespace engine
