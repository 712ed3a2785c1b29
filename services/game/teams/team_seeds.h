#pragma once

#include <cstdint>

namespace Zarn::Services {

class GameCall;
class TeamStore;

/// A few teams of the server's own pilots, so that a player alone on the local server finds teams
/// to look at and join: an open one, one that takes players on approval (its commander, a seeded
/// pilot, accepts every request at once) and one that asks for medals. They are made once; a team
/// its members leave is gone like any other.
namespace TeamSeeds {

void EnsureSeeded(GameCall& call, TeamStore& store);
/// Whether the player is one of the server's own pilots.
bool IsSeeded(GameCall& call, std::int64_t playerId);

} // namespace TeamSeeds

} // namespace Zarn::Services
