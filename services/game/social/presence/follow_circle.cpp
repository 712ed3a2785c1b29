/*
 * Merges friends, recently met players and team members into one ordered set, so a player found
 * through several of them appears once.
 */
#include "services/game/social/presence/follow_circle.h"

#include "services/game/social/friends/friend_graph.h"
#include "services/game/teams/team_store.h"
#include "services/server_context.h"

namespace Zarn::Services {

std::set<std::int32_t> FollowCircle::Of(ServerContext& server, std::int64_t playerId) {
    std::set<std::int32_t> circle;
    const auto add = [&](std::int64_t id) {
        // The set holds 32-bit ids, so the range is checked before the cast; the player himself is
        // left out whichever source names him.
        if (id > 0 && id <= INT32_MAX && id != playerId)
            circle.insert(static_cast<std::int32_t>(id));
    };
    FriendGraph graph(server.Database());
    for (const FriendGraph::Link& link : graph.Friends(playerId))
        add(link.playerId);
    for (const FriendGraph::Link& link : graph.RecentMatches(playerId))
        add(link.playerId);
    TeamStore teams(server.Database());
    if (const auto mine = teams.MemberOf(playerId))
        for (const MemberRow& member : teams.Members(mine->teamId))
            add(member.playerId);
    return circle;
}

} // namespace Zarn::Services
