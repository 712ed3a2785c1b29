#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace Zarn {

/// Where a player's plane is born: somewhere on a horizontal ring around a configured point, at
/// the point's height, facing the configured Euler angles.
struct PlayerBirthPoint {
    engine::Vector3 point;
    std::int32_t minR = 0;
    std::int32_t maxR = 0;
    engine::Vector3 angle;

    /// A point at a whole-number distance from `minR` up to `maxR` (excluded) from `point`, in a
    /// random direction.
    engine::Vector3 GetRandomPoint() const;
};

/// A random horizontal direction of length 1, as (x, z) in a vector's x and y.
engine::Vector2 RandomHorizontalDirection();

/// A candidate position with its squared distance from a reference, for ordering nearest first.
struct PosAndDis {
    engine::Vector3 pos;
    float dis = 0.0f;

    /// -1, 0 or 1 as `a` lies nearer than, as near as or farther than `b`.
    static int Compare(const PosAndDis& a, const PosAndDis& b);
};

} // namespace Zarn
