/*
 * Forwards transform edits and reads on a scene object to `TransformExtend`, after checking that
 * the object is still live. Setters go through `LiveTransform` and skip the edit when it yields
 * null, while getters go through `RequiredTransform`, which throws, since they have no value to
 * hand back. Nothing is cached, so each call checks the object afresh.
 */
#include "game/core/scene/scene_object_extend.h"

#include "engine/base/errors.h"
#include "engine/scene/game_object.h"
#include "game/core/scene/transform_extend.h"

namespace {

// Null stands for a missing or destroyed object. The liveness test has to come before
// `GetTransform()`, because `obj` may be null.
engine::Transform* LiveTransform(engine::GameObject* obj) {
    return engine::Object::IsLive(obj) ? &obj->GetTransform() : nullptr;
}

// The getters evaluate this before `TransformExtend` writes anything, so when it throws, the
// caller's x, y and z keep the values they had.
const engine::Transform& RequiredTransform(const engine::GameObject* obj) {
    if (!engine::Object::IsLive(obj))
        throw engine::NullReferenceError("The scene object is missing or has been destroyed.");
    return obj->GetTransform();
}

} // namespace

void SceneObjectExtend::SetPosition(engine::GameObject* obj, float x, float y, float z) {
    if (engine::Transform* transform = LiveTransform(obj))
        TransformExtend::SetPosition(*transform, x, y, z);
}

void SceneObjectExtend::SetLocalPosition(engine::GameObject* obj, float x, float y, float z) {
    if (engine::Transform* transform = LiveTransform(obj))
        TransformExtend::SetLocalPosition(*transform, x, y, z);
}

void SceneObjectExtend::GetPosition(const engine::GameObject* obj, float& x, float& y, float& z) {
    TransformExtend::GetPosition(RequiredTransform(obj), x, y, z);
}

void SceneObjectExtend::GetLocalPosition(const engine::GameObject* obj, float& x, float& y, float& z) {
    TransformExtend::GetLocalPosition(RequiredTransform(obj), x, y, z);
}

void SceneObjectExtend::SetRotation(engine::GameObject* obj, float x, float y, float z, float w) {
    if (engine::Transform* transform = LiveTransform(obj))
        TransformExtend::SetRotation(*transform, x, y, z, w);
}

void SceneObjectExtend::SetLocalRotation(engine::GameObject* obj, float x, float y, float z, float w) {
    if (engine::Transform* transform = LiveTransform(obj))
        TransformExtend::SetLocalRotation(*transform, x, y, z, w);
}

void SceneObjectExtend::SetEulerAngles(engine::GameObject* obj, float x, float y, float z) {
    if (engine::Transform* transform = LiveTransform(obj))
        TransformExtend::SetEulerAngles(*transform, x, y, z);
}

void SceneObjectExtend::SetLocalEulerAngles(engine::GameObject* obj, float x, float y, float z) {
    if (engine::Transform* transform = LiveTransform(obj))
        TransformExtend::SetLocalEulerAngles(*transform, x, y, z);
}

// Components left out arrive as 0, not 1, so an even scale needs all three passed.
void SceneObjectExtend::SetLocalScale(engine::GameObject* obj, float x, float y, float z) {
    if (engine::Transform* transform = LiveTransform(obj))
        TransformExtend::SetLocalScale(*transform, x, y, z);
}

void SceneObjectExtend::GetLocalScale(const engine::GameObject* obj, float& x, float& y, float& z) {
    TransformExtend::GetLocalScale(RequiredTransform(obj), x, y, z);
}

// Takes a reference and makes no liveness check, unlike the calls above, so the caller must hold
// an existing object.
bool SceneObjectExtensions::GetActive(const engine::GameObject& obj) {
    return obj.IsActiveInHierarchy();
}
