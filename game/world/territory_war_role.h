#pragma once

#include <cstdint>

namespace Zarn {

/// The side a team fights on in a territory battle.
enum class TerritoryWarRole : std::int32_t { None = 0, Defender = 1, Attacker = 2 };

} // namespace Zarn
