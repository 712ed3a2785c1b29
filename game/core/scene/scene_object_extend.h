#pragma once

namespace engine {
class GameObject;
}

/// The transform edits of `TransformExtend` on a scene object, for Lua scripts. The setters do
/// nothing for a missing or destroyed object, since scripts often hold objects that a scene change
/// took away; the getters throw `NullReferenceError` for one.
class SceneObjectExtend {
public:
    static void SetPosition(engine::GameObject* obj, float x = 0, float y = 0, float z = 0);
    static void SetLocalPosition(engine::GameObject* obj, float x = 0, float y = 0, float z = 0);
    static void GetPosition(const engine::GameObject* obj, float& x, float& y, float& z);
    static void GetLocalPosition(const engine::GameObject* obj, float& x, float& y, float& z);
    static void SetRotation(engine::GameObject* obj, float x = 0, float y = 0, float z = 0, float w = 0);
    static void SetLocalRotation(engine::GameObject* obj, float x = 0, float y = 0, float z = 0, float w = 0);
    static void SetEulerAngles(engine::GameObject* obj, float x = 0, float y = 0, float z = 0);
    static void SetLocalEulerAngles(engine::GameObject* obj, float x = 0, float y = 0, float z = 0);
    static void SetLocalScale(engine::GameObject* obj, float x = 0, float y = 0, float z = 0);
    static void GetLocalScale(const engine::GameObject* obj, float& x, float& y, float& z);
};

/// Queries on scene objects.
class SceneObjectExtensions {
public:
    /// Whether the object and all its parents are active.
    static bool GetActive(const engine::GameObject& obj);
};
