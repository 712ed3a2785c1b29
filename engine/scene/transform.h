#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Space : unsigned char { World, Self };

/// Where a scene object is: its place in the hierarchy (parent, ordered children) and its local
/// position, rotation and scale relative to the parent. Space is left-handed with y up; Euler
/// angles are degrees applied z, then x, then y, and read back from 0 to 360. World values are
/// computed through the parent chain on demand; the world matrix, position and rotation are kept
/// until any transform changes, so reading them again (every renderer's bounds in a frame) costs
/// nothing, and they are the same values as those computed afresh.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    Transform* GetParent() const { return _parent; }
    /// Moves this object under `parent` (a root of its scene when null). With `worldPositionStays`
    /// the world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& GetRoot();
    bool IsChildOf(const Transform& ancestor) const;

    std::size_t ChildCount() const { return _children.size(); }
    /// Throws `IndexError` outside 0 .. ChildCount() - 1.
    Transform& GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The descendant at a path of child names below this one ("Panel/Button"), active or not.
    Transform* Find(std::string_view path) const;
    /// The names from the root down to this object, joined by "/".
    std::string GetPath() const;

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        Changed();
    }
    Quaternion GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        Changed();
    }
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        Changed();
    }
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// The world scale, ignoring the skew that rotated non-uniform parents give.
    Vector3 GetLossyScale() const;

    Vector3 Forward() const;
    Vector3 Up() const;
    Vector3 Right() const;

    /// Local space to world space through the parent chain: what renderers draw with.
    Matrix4x4 LocalToWorldMatrix() const;

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

private:
    friend class Runtime;
    friend class GameObject;

    void Detach();
    void AttachTo(Transform* parent, int index);
    /// Forgets every transform's kept world values: called by whatever changes a local value or
    /// a parent.
    static void Changed() { ++_changes; }

    /// Counts the changes of all transforms; a kept value is good while its count is current.
    static inline std::uint64_t _changes = 1;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable Matrix4x4 _worldMatrix;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable std::uint64_t _worldMatrixAt = 0;
    mutable std::uint64_t _worldPositionAt = 0;
    mutable std::uint64_t _worldRotationAt = 0;
};

} // namespace engine
