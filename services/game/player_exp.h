#pragma once

#include "services/game/game_call.h"

#include <cstdint>

namespace Zarn::Services {

/// The player's experience and the level it gives, as the experience table reads it.
namespace PlayerExp {

std::int32_t Level(const PlayerRecord& player);
/// Adds experience and sends the level it now gives; celebrating a rise is the client's.
void Add(GameCall& call, std::int32_t gain);

} // namespace PlayerExp

} // namespace Zarn::Services
