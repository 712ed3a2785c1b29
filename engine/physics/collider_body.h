#pragma once

// The collision library's objects behind one Collider, shared by collider.cpp and
// physics_world.cpp; only those two include the library itself.

#include "engine/math/vector.h"
#include "engine/physics/collider.h"

#include <memory>

class btCollisionObject;
class btCollisionShape;
class btStridingMeshInterface;

namespace engine {

struct Collider::Body {
    Body();
    ~Body();

    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> triangles;
    bool inWorld = false;
    /// Where the collider was at the last contact step: the start of its sweep.
    Vector3 previousPosition;
    Quaternion previousRotation;
    /// Moved, changed or new since the last contact step.
    bool dirty = true;
    /// Teleported: test only where it is now.
    bool jumped = true;
};

} // namespace engine
