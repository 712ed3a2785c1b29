/*
 * Passes ray casts on to the main physics world. `Raycast_22` unpacks its ray for `Raycast_23`,
 * which fills in the default length and mask for `Raycast_25`; `Raycast_24` unpacks straight into
 * `Raycast_25`. `Raycast_14` calls the world itself, as it has no hit record to fill.
 */
#include "game/core/scene/physics_ext.h"

#include "engine/physics/physics_world.h"

namespace Zarn {

PhysicsExt::PhysicsExt() = default;

bool PhysicsExt::Raycast_14(engine::Vector3 origin, engine::Vector3 direction, float maxDistance,
                            std::int32_t layerMask) {
    // The null pointer takes the place of the hit record, so the caller learns only whether
    // something was hit.
    return engine::PhysicsWorld::Main().Raycast(origin, direction, nullptr, maxDistance, layerMask);
}

bool PhysicsExt::Raycast_22(engine::Ray ray, engine::RaycastHit& hitInfo) {
    return Raycast_23(ray.origin, ray.direction, hitInfo);
}

bool PhysicsExt::Raycast_23(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hitInfo) {
    return Raycast_25(origin, direction, hitInfo, engine::PhysicsWorld::kUnlimited,
                      engine::Layers::kDefaultRaycastLayers);
}

bool PhysicsExt::Raycast_24(engine::Ray ray, engine::RaycastHit& hitInfo, float maxDistance, std::int32_t layerMask) {
    return Raycast_25(ray.origin, ray.direction, hitInfo, maxDistance, layerMask);
}

bool PhysicsExt::Raycast_25(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hitInfo,
                            float maxDistance, std::int32_t layerMask) {
    return engine::PhysicsWorld::Main().Raycast(origin, direction, &hitInfo, maxDistance, layerMask);
}

} // namespace Zarn
