/*
 * Works out who takes part in a conversation by asking the friend graph first and falling back to
 * the chat's own member table. An empty result from FriendPair selects that fallback, so IsMember,
 * which searches the list from Of, covers friend and team conversations alike.
 */
#include "services/game/social/chat/chat_friends.h"

#include "services/game/social/chat/chat_store.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/server_context.h"

#include <algorithm>

namespace Zarn::Services {

std::vector<std::int64_t> ChatMembers::FriendPair(ServerContext& server, std::int32_t convId) {
    const auto pair = FriendGraph(server.Database()).ConvMembers(convId);
    if (!pair)
        return {};
    return {pair->first, pair->second};
}

std::vector<std::int64_t> ChatMembers::Of(ServerContext& server, std::int32_t convId) {
    auto pair = FriendPair(server, convId);
    return pair.empty() ? ChatStore(server.Database()).Members(convId) : pair;
}

bool ChatMembers::IsMember(ServerContext& server, std::int32_t convId, std::int64_t playerId) {
    const auto members = Of(server, convId);
    return std::find(members.begin(), members.end(), playerId) != members.end();
}

// Equal ids answer false before the graph is asked.
bool ChatMembers::AreFriends(ServerContext& server, std::int64_t a, std::int64_t b) {
    return a != b && FriendGraph(server.Database()).IsFriend(a, b);
}

} // namespace Zarn::Services
