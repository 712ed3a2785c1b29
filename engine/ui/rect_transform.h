#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {

class GameObject;
struct Matrix4x4;

/// The rectangle of a UI object, the companion of its Transform. Its corners are pinned to
/// fractions of the parent's rectangle (the anchors); `sizeDelta` is how much larger it is
/// than the anchors span and `anchoredPosition` how far its pivot lies from the anchors'
/// reference point. The Transform's local x and y are written from these, so the scene's
/// world transforms place UI like everything else; moving the Transform directly moves the
/// anchored position with it.
///
/// When the size or pivot changes, every `UIBehaviour` on the object hears
/// `OnRectTransformDimensionsChange`, and the children follow.
class RectTransform : public Component {
public:
    enum class Axis : unsigned char { Horizontal, Vertical };
    enum class Edge : unsigned char { Left, Right, Top, Bottom };

    /// The rectangle of an object, added when it has none.
    static RectTransform& Of(GameObject& object);
    /// A new UI object under `parent` (a root when null) with a rectangle.
    static RectTransform& Create(std::string name, RectTransform* parent = nullptr);

    /// The rectangle in local space: its lower-left corner relative to the pivot, and its size.
    Rect GetRect() const;
    Vector2 GetAnchorMin() const { return _anchorMin; }
    Vector2 GetAnchorMax() const { return _anchorMax; }
    Vector2 GetPivot() const { return _pivot; }
    Vector2 GetSizeDelta() const { return _sizeDelta; }
    Vector2 GetAnchoredPosition() const;
    /// The lower-left and upper-right corners relative to the anchors.
    Vector2 GetOffsetMin() const;
    Vector2 GetOffsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    /// Makes the rectangle `size` long on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Pins the rectangle to one edge of the parent, `inset` in from it and `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in local space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const;

    /// The rectangle of the parent object, or null at a root.
    RectTransform* GetParentRect() const;
    /// Rewrites the local position from the anchors, and tells components and children whose
    /// rectangles changed. Setters call it; the canvas update calls it over each root's whole
    /// tree to catch screen resizes and reparenting.
    void Refresh(bool wholeTree = false);

protected:
    /// A rectangle whose fields a template wrote places its object once it comes to life; the
    /// later refreshes move it only when its anchors' reference point moves.
    void OnObjectCreated() override;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    /// Takes up a move made on the Transform directly.
    void Sync() const;
    void Apply();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition;
    mutable Vector2 _anchorReference;
    mutable Vector2 _writtenLocal;
    Rect _lastRect;
    const void* _lastParent = nullptr;
    bool _applied = false;
};

} // namespace engine
