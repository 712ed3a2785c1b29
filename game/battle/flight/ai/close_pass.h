#pragma once

#include "engine/math/vector.h"

namespace Zarn {

class AIEntity;

/// What a pilot does when its target comes within 200 while it hunts or fires: if it cannot
/// turn onto the reverse of the target's heading before they meet, it turns onto that course
/// and holds it until they are 200 apart again. The search and the cannon state each keep one.
class ClosePass {
public:
    static constexpr float kVeryNearSqrDistance = 40000.0f;

    /// Starts or continues the close pass; true while the pilot is turning onto the pass course
    /// (it has steered this frame).
    bool Turn(AIEntity& entity, float rate);

    bool isVeryNear = false;
    bool isVeryNearRotating = false;
    engine::Quaternion veryNearRotation = engine::Quaternion::Identity();
};

} // namespace Zarn
