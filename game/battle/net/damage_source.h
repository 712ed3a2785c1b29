#pragma once

#include <cstdint>

namespace Zarn {

/// Where a hit came from; travels as one byte in the damage records.
enum class DamageSource : std::uint8_t { Unknown = 0, Cannon = 1, Missile = 2, Bomb = 3, Plane = 4, Terrain = 5 };

} // namespace Zarn
