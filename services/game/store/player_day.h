#pragma once

#include "services/game/game_call.h"

#include <cstdint>

namespace Zarn::Services {

/// The player's calendar, as the client reckons it: Unix seconds shifted by the player's zone
/// offset ("Zoom", which the client adds to the server clock as it is).
namespace PlayerDay {

double ZoneOffset(const PlayerRecord& player);
/// The player-zone day number (days since the Unix epoch) of a server time.
std::int64_t DayOf(const PlayerRecord& player, double unixSeconds);
/// The server time at which the player-zone day of `unixSeconds` began.
double DayStart(const PlayerRecord& player, double unixSeconds);

} // namespace PlayerDay

} // namespace Zarn::Services
