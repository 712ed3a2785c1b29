#pragma once

#include <cstdint>

namespace Zarn {

/// How a battle ended for the player's side.
enum class GameResult : std::int32_t { Win = 0, Lose = 1, Planish = 2 };

} // namespace Zarn
