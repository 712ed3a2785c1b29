#pragma once

#include <cstdint>

namespace Zarn {

/// A plane carries one cannon and one missile; `Null` marks no weapon.
enum class WeaponType : std::uint8_t {
    Cannon = 0,
    Missile = 1,
    Null = 2,
};

} // namespace Zarn
