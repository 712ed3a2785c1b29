#pragma once

#include <cstdint>

namespace Zarn {

/// The kinds of camera shake; each shaking part of the camera rig answers one.
enum class ShakeType : std::int32_t {
    LostSpeed = 0,
    CannonFire = 1,
    ShootByMissile = 2,
    ShootByCannon = 3,
    UpSpeed = 4,
    NormalFly = 5,
    MovieShake = 6,
};

} // namespace Zarn
