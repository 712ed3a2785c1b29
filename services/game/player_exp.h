#pragma once

#include "services/game/game_call.h"

#include <cstdint>

namespace Zarn::Services {

/// The player's experience and the level it gives, as the experience table reads it.
namespace PlayerExp {

std::int32_t Level(const PlayerRecord& player);
enum class LevelReward { Pay, None };

/// Adds experience and sends the level it now gives, paying the level-up's diamonds for every
/// level risen unless told not to; celebrating a rise is the client's.
void Add(GameCall& call, std::int32_t gain, LevelReward reward = LevelReward::Pay);

} // namespace PlayerExp

} // namespace Zarn::Services
