#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector.h"

#include <cstdint>

namespace engine {
struct RaycastHit;
}

namespace Zarn {

/// The physics ray cast under one name per argument list, for Lua scripts. Forms without a length
/// and mask cast without limit against the default ray cast layers (all but the ignore layer).
/// Each is true when the ray hits a collider; trigger colliders follow the physics settings.
/// @patchable
class PhysicsExt {
public:
    PhysicsExt();

    static bool Raycast_14(engine::Vector3 origin, engine::Vector3 direction, float maxDistance,
                           std::int32_t layerMask);
    static bool Raycast_22(engine::Ray ray, engine::RaycastHit& hitInfo);
    static bool Raycast_23(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hitInfo);
    static bool Raycast_24(engine::Ray ray, engine::RaycastHit& hitInfo, float maxDistance, std::int32_t layerMask);
    static bool Raycast_25(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hitInfo,
                           float maxDistance, std::int32_t layerMask);
};

} // namespace Zarn
