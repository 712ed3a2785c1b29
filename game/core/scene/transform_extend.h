#pragma once

#include <string>

namespace engine {
class Transform;
}

/// Transform edits for Lua scripts, which pass vectors and rotations as separate components.
/// Positions and Euler angles (degrees) are world values unless named local.
class TransformExtend {
public:
    static void SetPosition(engine::Transform& transform, float x = 0, float y = 0, float z = 0);
    static void SetLocalPosition(engine::Transform& transform, float x = 0, float y = 0, float z = 0);
    static void GetPosition(const engine::Transform& transform, float& x, float& y, float& z);
    static void GetLocalPosition(const engine::Transform& transform, float& x, float& y, float& z);
    /// The quaternion is taken as it stands.
    static void SetRotation(engine::Transform& transform, float x = 0, float y = 0, float z = 0, float w = 0);
    static void SetLocalRotation(engine::Transform& transform, float x = 0, float y = 0, float z = 0, float w = 0);
    static void GetRotation(const engine::Transform& transform, float& x, float& y, float& z, float& w);
    static void SetEulerAngles(engine::Transform& transform, float x = 0, float y = 0, float z = 0);
    static void SetLocalEulerAngles(engine::Transform& transform, float x = 0, float y = 0, float z = 0);
    static void GetLocalEulerAngles(const engine::Transform& transform, float& x, float& y, float& z);
    static void SetLocalScale(engine::Transform& transform, float x = 0, float y = 0, float z = 0);
    static void GetLocalScale(const engine::Transform& transform, float& x, float& y, float& z);
    /// The world position of the local point (x, y, 0); the z passed in is not read.
    static void LuaTransformPoint(const engine::Transform& transform, float& x, float& y, float& z);
    /// "/Root/Child"; empty for no transform.
    static std::string GetPath(const engine::Transform* transform);
};
