/*
 * Translates between separate float components and the engine's vectors and quaternions, one
 * transform call per method. Setters pack their arguments into a value, and vector getters unpack
 * theirs through `Split`. No method checks its transform except `GetPath`, which accepts null
 * because its recursion ends there.
 */
#include "game/core/scene/transform_extend.h"

#include "engine/scene/game_object.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Takes the vector by value, so writing x, y and z cannot disturb the source while it is being
// read.
void Split(Vector3 v, float& x, float& y, float& z) {
    x = v.x;
    y = v.y;
    z = v.z;
}

} // namespace

void TransformExtend::SetPosition(engine::Transform& transform, float x, float y, float z) {
    transform.SetPosition({x, y, z});
}

void TransformExtend::SetLocalPosition(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition({x, y, z});
}

void TransformExtend::GetPosition(const engine::Transform& transform, float& x, float& y, float& z) {
    Split(transform.GetPosition(), x, y, z);
}

void TransformExtend::GetLocalPosition(const engine::Transform& transform, float& x, float& y, float& z) {
    Split(transform.GetLocalPosition(), x, y, z);
}

void TransformExtend::SetRotation(engine::Transform& transform, float x, float y, float z, float w) {
    transform.SetRotation(Quaternion{x, y, z, w});
}

void TransformExtend::SetLocalRotation(engine::Transform& transform, float x, float y, float z, float w) {
    transform.SetLocalRotation(Quaternion{x, y, z, w});
}

// Reads the quaternion once, so all four components belong to the same rotation.
void TransformExtend::GetRotation(const engine::Transform& transform, float& x, float& y, float& z, float& w) {
    const Quaternion rotation = transform.GetRotation();
    x = rotation.x;
    y = rotation.y;
    z = rotation.z;
    w = rotation.w;
}

void TransformExtend::SetEulerAngles(engine::Transform& transform, float x, float y, float z) {
    transform.SetEulerAngles({x, y, z});
}

void TransformExtend::SetLocalEulerAngles(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalEulerAngles({x, y, z});
}

void TransformExtend::GetLocalEulerAngles(const engine::Transform& transform, float& x, float& y, float& z) {
    Split(transform.GetLocalEulerAngles(), x, y, z);
}

void TransformExtend::SetLocalScale(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalScale({x, y, z});
}

void TransformExtend::GetLocalScale(const engine::Transform& transform, float& x, float& y, float& z) {
    Split(transform.GetLocalScale(), x, y, z);
}

// x and y are both input and output: the point is computed in full from the old values before
// `Split` overwrites them, and z is only written.
void TransformExtend::LuaTransformPoint(const engine::Transform& transform, float& x, float& y, float& z) {
    Split(transform.TransformPoint({x, y, 0.0f}), x, y, z);
}

// Climbs to the root first and appends names on the way back. For Child under Root, the null
// parent gives "", then Root gives "/Root" and Child "/Root/Child". Names are not escaped, so one
// holding "/" reads like two levels.
std::string TransformExtend::GetPath(const engine::Transform* transform) {
    if (transform == nullptr)
        return {};
    return GetPath(transform->GetParent()) + "/" + transform->GetGameObject().GetName();
}
