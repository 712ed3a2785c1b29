/*
 * Keeps the transform tree and converts between local and world space by walking parent links.
 * Only local values are authoritative: world setters turn their argument into a local value
 * through the parent, and world getters compose the chain again. Position, rotation and matrix are
 * cached with a stamp of one counter shared by all transforms, so whatever writes a local value or
 * a parent must call `Changed`. Roots have no parent list; their order lives in the scene's
 * `roots`.
 */
#include "engine/scene/transform.h"

#include "engine/base/errors.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Component-wise division that reads a zero scale as collapsing the axis.
Vector3 Div(Vector3 a, Vector3 b) {
    // Keeps infinities and NaN out of the inverse conversions: 6 / 2 gives 3, but 6 / 0 gives 0.
    auto safe = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

} // namespace

// Copies the local values only. The copy starts with no parent and no children, and its cache
// stamps of 0 never match the counter, which starts at 1, so its first cached read computes
// afresh.
Transform::Transform(const Transform& other)
    : Component(other), _localPosition(other._localPosition), _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // A cycle would make every walk up the parents endless.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this)))
        throw ArgumentError("A transform cannot be made a child of itself or of its own descendant.");
    // World values must be read before `Detach`, while the old parent chain still defines them.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    Transform* oldParent = _parent;
    Detach();
    AttachTo(parent, -1);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of world scale 2 is stored as 3.
        _localScale = parent == nullptr ? scale : Div(scale, parent->GetLossyScale());
        Changed();
    }
    // Told last, when the links are final; the old parent is passed because the transform no
    // longer knows it.
    Runtime::Get().OnParentChanged(GetGameObject(), oldParent, -1);
}

// Relies on a transform being listed in its parent's `_children` exactly while `_parent` is set.
// Scene roots are not touched here.
void Transform::Detach() {
    if (_parent == nullptr)
        return;
    Changed();
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

// Does not unlink from an earlier parent, so `Detach` comes first. An index out of range, such as
// the -1 from `SetParent`, appends.
void Transform::AttachTo(Transform* parent, int index) {
    _parent = parent;
    Changed();
    if (parent == nullptr)
        return;
    auto& siblings = parent->_children;
    if (index < 0 || index > static_cast<int>(siblings.size()))
        siblings.push_back(this);
    else
        siblings.insert(siblings.begin() + index, this);
}

Transform& Transform::GetRoot() {
    Transform* node = this;
    while (node->_parent != nullptr)
        node = node->_parent;
    return *node;
}

// A transform counts as a child of itself, since the walk starts at this node.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->_parent) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= _children.size())
        throw IndexError("Transform child out of bounds.");
    return *_children[index];
}

int Transform::GetSiblingIndex() const {
    if (_parent != nullptr) {
        const auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    // A root's index is its place in the scene's root list, or 0 when the scene isn't found.
    const SceneData* scene = Runtime::Get().FindScene(GetGameObject()._scene);
    if (scene == nullptr)
        return 0;
    const auto& roots = scene->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        // Removing first means the index refers to the list without the item: moving A to 2 in [A,
        // B, C] leaves [B, C], then gives [B, C, A].
        list.erase(std::find(list.begin(), list.end(), item));
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (_parent != nullptr) {
        move(_parent->_children, this);
        return;
    }
    if (SceneData* scene = Runtime::Get().FindScene(GetGameObject()._scene))
        move(scene->roots, &GetGameObject());
}

void Transform::SetAsLastSibling() {
    // Far above any real child count; the clamp brings it down to the end.
    SetSiblingIndex(1 << 30);
}

// Takes one name per pass: "Panel/Button" looks for "Panel" among the children, then "Button"
// below it. The first sibling with a matching name is taken and later ones are not tried, even if
// the rest of the path fails. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : node->_children) {
            if (child->GetGameObject().GetName() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

std::string Transform::GetPath() const {
    std::string path = GetGameObject().GetName();
    for (const Transform* node = _parent; node != nullptr; node = node->_parent)
        path = node->GetGameObject().GetName() + "/" + path;
    return path;
}

Vector3 Transform::GetLocalEulerAngles() const {
    return _localRotation.EulerAngles();
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    _localRotation = Quaternion::Euler(degrees);
    Changed();
}

Vector3 Transform::GetPosition() const {
    if (_parent == nullptr)
        return _localPosition;
    // The stamp matches only if no transform anywhere has changed since the value was stored.
    if (_worldPositionAt != _changes) {
        _worldPosition = _parent->TransformPoint(_localPosition);
        _worldPositionAt = _changes;
    }
    return _worldPosition;
}

void Transform::SetPosition(Vector3 position) {
    _localPosition = _parent == nullptr ? position : _parent->InverseTransformPoint(position);
    Changed();
}

Quaternion Transform::GetRotation() const {
    if (_parent == nullptr)
        return _localRotation;
    if (_worldRotationAt != _changes) {
        _worldRotation = _parent->GetRotation() * _localRotation;
        _worldRotationAt = _changes;
    }
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    _localRotation = _parent == nullptr ? rotation : Quaternion::Inverse(_parent->GetRotation()) * rotation;
    Changed();
}

Vector3 Transform::GetEulerAngles() const {
    return GetRotation().EulerAngles();
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::GetLossyScale() const {
    // Multiplies scales per axis up the chain and ignores rotations; it is computed on every call.
    return _parent == nullptr ? _localScale : Vector3::Scale(_parent->GetLossyScale(), _localScale);
}

Vector3 Transform::Forward() const {
    return GetRotation() * Vector3::Forward();
}
Vector3 Transform::Up() const {
    return GetRotation() * Vector3::Up();
}
Vector3 Transform::Right() const {
    return GetRotation() * Vector3::Right();
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    if (_worldMatrixAt != _changes) {
        const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        // The recursion fills the parent's cache too, so its other children reuse that matrix.
        _worldMatrix = _parent == nullptr ? local : _parent->LocalToWorldMatrix() * local;
        _worldMatrixAt = _changes;
    }
    return _worldMatrix;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotate, then move, one level at a time up to the root.
    const Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, point);
    return _parent == nullptr ? local : _parent->TransformPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = _parent == nullptr ? point : _parent->InverseTransformPoint(point);
    // Undoes `TransformPoint` from the root down, in reverse order. With local position x = 1,
    // scale 2 and no rotation, x = 5 becomes (5 - 1) / 2 = 2. An axis with zero scale yields 0.
    return Div(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    // Applies rotation alone, so scale does not alter the length.
    return GetRotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(GetRotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    // Like `TransformPoint` but without positions, so scale still counts.
    const Vector3 local = _localRotation * Vector3::Scale(_localScale, vector);
    return _parent == nullptr ? local : _parent->TransformVector(local);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 inParent = _parent == nullptr ? vector : _parent->InverseTransformVector(vector);
    return Div(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // A `Self` translation is turned to the object's axes but not scaled: it moves by world units.
    SetPosition(GetPosition() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case below
        // multiplies on the left.
        _localRotation = _localRotation * turn;
        Changed();
    } else
        SetRotation(turn * GetRotation());
}

} // namespace engine
