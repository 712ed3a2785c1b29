#pragma once

#include <cstdint>

namespace Zarn {

/// A plane carries one cannon and one missile.
enum class WeaponType : std::int32_t {
    Cannon = 0,
    Missile = 1,
    Null = 2,
};

} // namespace Zarn
