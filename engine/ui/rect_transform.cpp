/*
 * Computes UI rectangles from anchors, pivot and size delta, and keeps them in step with each
 * object's Transform. Setters first take up a direct move of the Transform, then change their
 * field and call `Apply`, which writes the local position and passes to `Refresh`. `Refresh`
 * corrects the position when the anchors' reference point has moved, notifies the object's
 * behaviours and goes down into the children. Rectangles are not stored for reading: `GetRect`
 * works them out through the parents on each call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

float& Along(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

// The size is the anchors' span of the parent plus the delta, and the origin lies at the pivot.
// With a parent 200 wide, anchors 0 to 1, a delta of -20 and pivot 0.5, the width is 180 and x
// runs from -90 to 90.
Rect RectIn(Vector2 parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 pivot) {
    const Vector2 size{parent.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       parent.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

/// The rectangle of the transform whose children are being refreshed. Every canvas refreshes its
/// whole tree each frame, and working each child's parent rectangle out again climbs to the root
/// for every node; the refresh hands it down instead.
struct RefreshingParent {
    const RectTransform* owner = nullptr;
    const Transform* transform = nullptr;
    Rect rect;
};
// A null owner means no refresh is going down a tree, and the parent is then looked up.
RefreshingParent refreshing;

} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>())
        return *rect;
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
    if (parent != nullptr)
        object.SetLayer(parent->GetGameObject().GetLayer());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.Apply();
    return rect;
}

// Does nothing once a setter or `Create` has applied the fields.
void RectTransform::OnObjectCreated() {
    if (!_applied)
        Apply();
}

// Looks at the immediate parent only. A parent without a rectangle counts as none, so the anchors
// then span nothing and the reference point is zero.
RectTransform* RectTransform::GetParentRect() const {
    Transform* parent = GetTransform().GetParent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = GetParentRect();
    return parent ? parent->GetRect().Size() : Vector2{};
}

// The point between the anchors at the pivot's fraction, in the parent's local space. For a parent
// running from -100 to 100, anchors 0 and 1 with pivot 0.5 give -100 + 200 * 0.5 = 0.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = GetParentRect();
    if (parent == nullptr)
        return {};
    const Rect p = parent->GetRect();
    const Vector2 at = Lerp2(_anchorMin, _anchorMax, _pivot);
    return {p.x + p.width * at.x, p.y + p.height * at.y};
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentSize(), _anchorMin, _anchorMax, _sizeDelta, _pivot);
}

// A local x or y that differs from the last one written here was set from outside, so the anchored
// position is worked back from it. Before the first `Apply` there is nothing written to compare
// with, and syncing would overwrite the anchored position a template set.
void RectTransform::Sync() const {
    if (!_applied)
        return;
    const Vector3 local = GetTransform().GetLocalPosition();
    if (local.x != _writtenLocal.x || local.y != _writtenLocal.y) {
        _anchoredPosition = Vector2{local.x, local.y} - _anchorReference;
        _writtenLocal = {local.x, local.y};
    }
}

Vector2 RectTransform::GetAnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

Vector2 RectTransform::GetOffsetMin() const {
    const Vector2 at = GetAnchoredPosition();
    return {at.x - _sizeDelta.x * _pivot.x, at.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::GetOffsetMax() const {
    const Vector2 at = GetAnchoredPosition();
    return {at.x + _sizeDelta.x * (1.0f - _pivot.x), at.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

// `Sync` must come before the change in this and the other setters: `Apply` writes the position
// from the anchored position, and would otherwise undo a direct move of the Transform.
void RectTransform::SetAnchorMin(Vector2 value) {
    Sync();
    _anchorMin = value;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Sync();
    _anchorMax = value;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 value) {
    Sync();
    _pivot = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Sync();
    _sizeDelta = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    _anchoredPosition = value;
    Apply();
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, raising the
// offset by 10 shrinks the size by 10 and shifts the pivot by 5. `GetOffsetMin` does the sync.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - GetOffsetMin();
    _sizeDelta = _sizeDelta - offset;
    _anchoredPosition = _anchoredPosition + Vector2{offset.x * (1.0f - _pivot.x), offset.y * (1.0f - _pivot.y)};
    Apply();
}

// The mirror case: the lower-left corner stays, so the pivot shifts by its own fraction of the
// growth.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - GetOffsetMax();
    _sizeDelta = _sizeDelta + offset;
    _anchoredPosition = _anchoredPosition + Vector2{offset.x * _pivot.x, offset.y * _pivot.y};
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const Vector2 parent = ParentSize();
    const float span = axis == Axis::Horizontal ? _anchorMax.x - _anchorMin.x : _anchorMax.y - _anchorMin.y;
    // Takes off what the anchors already span: for a size of 300 in a parent 400 wide with anchors
    // 0.25 and 0.75, the delta is 300 - 200 = 100.
    Along(_sizeDelta, axis) = size - (axis == Axis::Horizontal ? parent.x : parent.y) * span;
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    Along(_anchorMin, axis) = anchor;
    Along(_anchorMax, axis) = anchor;
    Along(_sizeDelta, axis) = size;
    const float pivot = axis == Axis::Horizontal ? _pivot.x : _pivot.y;
    // The position is that of the pivot, measured from the edge. For the right edge, inset 10,
    // size 100 and pivot 0.5 give -10 - 50 = -60, which puts the rectangle's right side at -10.
    Along(_anchoredPosition, axis) = far ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = LocalToWorld();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

Matrix4x4 RectTransform::LocalToWorld() const {
    Sync();
    Matrix4x4 result = Matrix4x4::Identity();
    // Each parent's matrix goes on the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->GetParent())
        result = Matrix4x4::TRS(node->GetLocalPosition(), node->GetLocalRotation(), node->GetLocalScale()) * result;
    return result;
}

Matrix4x4 RectTransform::WorldToLocal() const {
    return LocalToWorld().Inverse();
}

// Leaves the local z as it was. The written position is recorded before `Refresh`, whose `Sync`
// would otherwise take this write for a move from outside.
void RectTransform::Apply() {
    _anchorReference = AnchorReference();
    Transform& transform = GetTransform();
    Vector3 local = transform.GetLocalPosition();
    local.x = _anchorReference.x + _anchoredPosition.x;
    local.y = _anchorReference.y + _anchoredPosition.y;
    transform.SetLocalPosition(local);
    _writtenLocal = {local.x, local.y};
    _applied = true;
    Refresh();
}

void RectTransform::Refresh(bool wholeTree) {
    // Must run before the reference point changes below, since a direct move is measured against
    // the old one.
    Sync();
    Transform& transform = GetTransform();
    // Under a refresh of the parent, the parent is known without a search.
    const RectTransform* parentRect = refreshing.owner != nullptr && refreshing.transform == transform.GetParent()
                                          ? refreshing.owner
                                          : GetParentRect();
    Rect within;
    if (parentRect != nullptr)
        within = refreshing.owner == parentRect ? refreshing.rect : parentRect->GetRect();
    const Vector2 at = Lerp2(_anchorMin, _anchorMax, _pivot);
    const Vector2 reference =
        parentRect ? Vector2{within.x + within.width * at.x, within.y + within.height * at.y} : Vector2{};
    // The anchored position is kept and the local position follows the new reference, for example
    // when the parent was resized.
    if (reference != _anchorReference) {
        _anchorReference = reference;
        Vector3 local = transform.GetLocalPosition();
        local.x = reference.x + _anchoredPosition.x;
        local.y = reference.y + _anchoredPosition.y;
        transform.SetLocalPosition(local);
        _writtenLocal = {local.x, local.y};
    }
    GameObject& object = GetGameObject();
    const void* parent = transform.GetParent();
    // The remembered parent starts as null, so the first refresh under a parent also notifies.
    if (parent != _lastParent) {
        _lastParent = parent;
        for (UIBehaviour* behaviour : object.GetComponents<UIBehaviour>())
            behaviour->OnTransformParentChanged();
    }
    const Rect rect = RectIn(parentRect ? within.Size() : Vector2{}, _anchorMin, _anchorMax, _sizeDelta, _pivot);
    // The children depend on this object only through its rectangle, so an unchanged one ends the
    // descent. A whole-tree refresh goes on, to find changes further down.
    if (rect == _lastRect && !wholeTree)
        return;
    if (rect != _lastRect) {
        // Stored before the listeners run: one that calls a setter comes back into `Refresh`,
        // which must compare with the new rectangle so as not to announce it again.
        _lastRect = rect;
        for (UIBehaviour* behaviour : object.GetComponents<UIBehaviour>())
            behaviour->OnRectTransformDimensionsChange();
    }
    // Worked out again: this object's listeners may just have resized it.
    const Rect handed = RectIn(parentRect ? within.Size() : Vector2{}, _anchorMin, _anchorMax, _sizeDelta, _pivot);
    const RefreshingParent outer = refreshing;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        RectTransform* child = nullptr;
        // Inlined here: the shared copy of the lookup the linker keeps may be an unoptimised one.
        [[clang::always_inline]] child = transform.GetChild(i).GetGameObject().GetComponent<RectTransform>();
        if (child != nullptr) {
            // Set anew for each child: a child's listeners may refresh other trees meanwhile.
            refreshing = {this, &transform, handed};
            child->Refresh(wholeTree);
        }
    }
    // This refresh may run inside another one's child loop, or from a listener, so the outer
    // parent is put back.
    refreshing = outer;
}

} // namespace engine
