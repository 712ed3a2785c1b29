/*
 * Chooses targets for ground weapons by walking all battlefield units and testing the line to each
 * candidate against the terrain. Only terrain blocks the line; other units do not.
 */
#include "game/battle/flight/ground/ground_unit_targeting.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/layer_mgr.h"

#include <limits>

namespace Zarn {

bool GroundUnitTargeting::HasObstacle(engine::Vector3 from, const engine::Transform* target, float rayLength) {
    if (target == nullptr)
        return true;
    const engine::Vector3 direction = target->GetPosition() - from;
    // A target at the very same point gives no direction to cast along, so it counts as clear.
    if (direction.SqrMagnitude() <= 0.0f)
        return false;
    // With a ray length of 500 and a target at 200, a hill at 300 on the same line still counts as
    // an obstacle.
    return engine::PhysicsWorld::Main().Raycast(from, direction.Normalized(), nullptr, rayLength,
                                                LayerMgr::LayerMask_Terrain());
}

engine::Transform* GroundUnitTargeting::SearchNearestTarget(engine::Vector3 from, Camp camp, float rayLength) {
    if (!BattlefieldUnitsMgr::Exist())
        return nullptr;
    engine::Transform* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (const auto& unit : BattlefieldUnitsMgr::Inst()->GetAllUnits()) {
        UnitManager* manager = unit.Get();
        if (manager == nullptr || manager->Camp == camp)
            continue;
        engine::Transform& place = manager->GetTransform();
        const float sqr = (place.GetPosition() - from).SqrMagnitude();
        // Squared distances order the same as real ones and need no root. The ray is cast only for
        // a unit nearer than the best so far, which saves casts.
        if (sqr < nearestSqr && !HasObstacle(from, &place, rayLength)) {
            nearest = &place;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

} // namespace Zarn
