#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>

namespace engine {
class Transform;
}

/// Hierarchy searches and steering that the game's own code shares.
class TransformHelper {
public:
    /// The first descendant with this name, active or not: at every level the direct children are
    /// tried before anything deeper, then each child's subtree in child order. A name holding "/"
    /// is read as a path below `parentTF`.
    static engine::Transform* FindChild(const engine::Transform& parentTF, std::string_view childName);
    /// Turns the transform the fraction `rotationSpeed` (clamped to 0..1) of the way toward looking
    /// along `targetDir`, with the world's up as up. Called each frame it turns smoothly; nothing
    /// happens for no transform or a zero direction.
    static void LookAtTarget(engine::Transform* transform, engine::Vector3 targetDir, float rotationSpeed);
    /// "Root/Child", without a leading "/"; empty for no transform.
    static std::string GetHierarchy(const engine::Transform* trans);
};
