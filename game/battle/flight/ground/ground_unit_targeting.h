#pragma once

#include "engine/math/vector.h"
#include "game/battle/modes/camp.h"

namespace engine {
class Transform;
}

namespace Zarn {

/// What guns and missile sites share when they choose a target: the terrain ray and the
/// search for the nearest enemy that the ray can see.
class GroundUnitTargeting {
public:
    /// True for no target; otherwise whether a ray of `rayLength` from `from` toward the
    /// target meets the terrain. The ray is as long as the weapon reaches, whatever the
    /// target's distance.
    static bool HasObstacle(engine::Vector3 from, const engine::Transform* target, float rayLength);
    /// The nearest living unit of another camp with a clear line; null when there is none.
    static engine::Transform* SearchNearestTarget(engine::Vector3 from, Camp camp, float rayLength);
};

} // namespace Zarn
