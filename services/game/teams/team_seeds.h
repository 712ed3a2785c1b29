#pragma once

#include <cstdint>
#include <vector>

namespace Zarn::Services {

class GameCall;
class ServerContext;
class TeamStore;

/// A few teams of the server's own pilots, so that a player alone on the local server finds teams
/// to look at and join: an open one, one that takes players on approval (its commander, a seeded
/// pilot, accepts every request at once) and one that asks for medals. They are made once; a team
/// its members leave is gone like any other.
namespace TeamSeeds {

void EnsureSeeded(GameCall& call, TeamStore& store);
/// Whether the player is one of the server's own pilots.
bool IsSeeded(GameCall& call, std::int64_t playerId);
/// The teams that one of the server's own pilots commands, oldest first. In the territory war
/// they hold a region each and bid every week, so that a small team of players has a war.
std::vector<std::int64_t> Teams(ServerContext& server);

} // namespace TeamSeeds

} // namespace Zarn::Services
