#include "engine/scene/transform.h"

#include "engine/base/errors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The few rotation operations the hierarchy needs, in the engine's conventions: Euler angles in
// degrees applied z, x, y; quaternions as (x, y, z, w).
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

Vector3 Add(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 Sub(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector3 Mul(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vector3 Div(Vector3 a, Vector3 b) {
    auto safe = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

Quaternion Multiply(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Inverse(Quaternion q) {
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (norm == 0.0f)
        return {};
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Vector3 RotateVector(Quaternion q, Vector3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t{2.0f * (u.y * v.z - u.z * v.y), 2.0f * (u.z * v.x - u.x * v.z), 2.0f * (u.x * v.y - u.y * v.x)};
    return {v.x + q.w * t.x + (u.y * t.z - u.z * t.y), v.y + q.w * t.y + (u.z * t.x - u.x * t.z),
            v.z + q.w * t.z + (u.x * t.y - u.y * t.x)};
}

Quaternion FromEuler(Vector3 degrees) {
    const float hx = degrees.x * kDegToRad * 0.5f, hy = degrees.y * kDegToRad * 0.5f, hz = degrees.z * kDegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return Multiply(Multiply(qy, qx), qz);
}

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vector3 ToEuler(Quaternion q) {
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    Vector3 result;
    if (std::fabs(sinX) > 0.9999f) {
        result.x = std::copysign(90.0f, sinX);
        result.y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        result.z = 0.0f;
    } else {
        result.x = std::asin(sinX) * kRadToDeg;
        result.y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        result.z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    return {Wrap360(result.x), Wrap360(result.y), Wrap360(result.z)};
}

} // namespace

Transform::Transform(const Transform& other)
    : Component(other), _localPosition(other._localPosition), _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this)))
        throw ArgumentError("A transform cannot be made a child of itself or of its own descendant.");
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    Transform* oldParent = _parent;
    Detach();
    AttachTo(parent, -1);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        _localScale = parent == nullptr ? scale : Div(scale, parent->GetLossyScale());
    }
    Runtime::Get().OnParentChanged(GetGameObject(), oldParent, -1);
}

void Transform::Detach() {
    if (_parent == nullptr)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

void Transform::AttachTo(Transform* parent, int index) {
    _parent = parent;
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
    const SceneData* scene = Runtime::Get().FindScene(GetGameObject()._scene);
    if (scene == nullptr)
        return 0;
    const auto& roots = scene->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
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
    SetSiblingIndex(1 << 30);
}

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
    return ToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    _localRotation = FromEuler(degrees);
}

Vector3 Transform::GetPosition() const {
    return _parent == nullptr ? _localPosition : _parent->TransformPoint(_localPosition);
}

void Transform::SetPosition(Vector3 position) {
    _localPosition = _parent == nullptr ? position : _parent->InverseTransformPoint(position);
}

Quaternion Transform::GetRotation() const {
    return _parent == nullptr ? _localRotation : Multiply(_parent->GetRotation(), _localRotation);
}

void Transform::SetRotation(Quaternion rotation) {
    _localRotation = _parent == nullptr ? rotation : Multiply(Inverse(_parent->GetRotation()), rotation);
}

Vector3 Transform::GetEulerAngles() const {
    return ToEuler(GetRotation());
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(FromEuler(degrees));
}

Vector3 Transform::GetLossyScale() const {
    return _parent == nullptr ? _localScale : Mul(_parent->GetLossyScale(), _localScale);
}

Vector3 Transform::Forward() const {
    return RotateVector(GetRotation(), {0.0f, 0.0f, 1.0f});
}
Vector3 Transform::Up() const {
    return RotateVector(GetRotation(), {0.0f, 1.0f, 0.0f});
}
Vector3 Transform::Right() const {
    return RotateVector(GetRotation(), {1.0f, 0.0f, 0.0f});
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 local = Add(_localPosition, RotateVector(_localRotation, Mul(_localScale, point)));
    return _parent == nullptr ? local : _parent->TransformPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = _parent == nullptr ? point : _parent->InverseTransformPoint(point);
    return Div(RotateVector(Inverse(_localRotation), Sub(inParent, _localPosition)), _localScale);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return RotateVector(GetRotation(), direction);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return RotateVector(Inverse(GetRotation()), direction);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    const Vector3 local = RotateVector(_localRotation, Mul(_localScale, vector));
    return _parent == nullptr ? local : _parent->TransformVector(local);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 inParent = _parent == nullptr ? vector : _parent->InverseTransformVector(vector);
    return Div(RotateVector(Inverse(_localRotation), inParent), _localScale);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(Add(GetPosition(), relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = FromEuler(eulerDegrees);
    if (relativeTo == Space::Self)
        _localRotation = Multiply(_localRotation, turn);
    else
        SetRotation(Multiply(turn, GetRotation()));
}

} // namespace engine
