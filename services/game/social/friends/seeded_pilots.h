#pragma once

#include <cstdint>
#include <vector>

namespace Zarn::Services {

class FriendGraph;
class ServerContext;

/// A few pilots of the server's own, so that a player alone on the local server has someone to
/// find: they are players like any other (searched by name, recommended, shown in lists), except
/// that nobody can sign in as them, they accept every application at once and they return every
/// gold gift they are given.
class SeededPilots {
public:
    /// Makes their rows when the server has none yet.
    static void EnsureSeeded(ServerContext& server);
    static bool IsSeeded(FriendGraph& graph, std::int64_t playerId);
    /// Their player ids, in the order of their seeding.
    static std::vector<std::int64_t> Ids(ServerContext& server);
};

} // namespace Zarn::Services
