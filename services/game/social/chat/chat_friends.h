#pragma once

#include <cstdint>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// Who a conversation belongs to. The friend graph hands out the private conversations of friend
/// pairs; every other conversation (a team's) is the chat's own.
struct ChatMembers {
    /// The pair of a private conversation, lower id first; empty for any other id.
    static std::vector<std::int64_t> FriendPair(ServerContext& server, std::int32_t convId);
    static std::vector<std::int64_t> Of(ServerContext& server, std::int32_t convId);
    static bool IsMember(ServerContext& server, std::int32_t convId, std::int64_t playerId);
    /// Whether two players are friends now, so that their conversation may carry a new message.
    static bool AreFriends(ServerContext& server, std::int64_t a, std::int64_t b);
};

} // namespace Zarn::Services
