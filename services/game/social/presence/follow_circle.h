#pragma once

#include <cstdint>
#include <set>

namespace Zarn::Services {

class ServerContext;

/// The players whose online state a player may follow, as the game server knows them: his
/// friends, the players he met in recent battles and his team's members. Anyone else's state is
/// not his to read. Used on the server's thread.
struct FollowCircle {
    static std::set<std::int32_t> Of(ServerContext& server, std::int64_t playerId);
};

} // namespace Zarn::Services
