#pragma once

#include "engine/math/vector.h"
#include "game/battle/net/battle_records.h"

namespace Zarn {

/// Where a plane driven elsewhere goes next, from where it is and the states it was sent. Between
/// two states it heads for the point between them and covers a share of the way each frame, so a
/// late or lost state bends its path instead of making it jump; past the newest state it only
/// eases toward it, projecting no velocity.
struct PlaneStateFollower {
    struct Pose {
        engine::Vector3 Position;
        engine::Quaternion Rotation;
    };

    static Pose Interpolation(const Pose& current, const SyncState& lhs, const SyncState& rhs, float t,
                              float lerpValue);
    static Pose Extrapolation(const Pose& current, const SyncState& last, float deltaTime, float lerpModulus);
};

} // namespace Zarn
