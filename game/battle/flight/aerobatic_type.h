#pragma once

#include <cstdint>

namespace Zarn {

/// The player's special manoeuvres; stored as an integer.
enum class AerobaticType : std::int32_t { None = 0, Climbout = 1, FlipFlop = 2, RollLeft = 3, RollRight = 4 };

} // namespace Zarn
