#include "services/game/social/chat/chat_friends.h"

#include "services/game/social/chat/chat_store.h"
#include "services/server_context.h"

namespace Zarn::Services {

bool AreChatFriends(ServerContext& server, std::int64_t a, std::int64_t b) {
    // PENDING(social): ask the friend graph; until it is in, a pair's conversation exists only once
    // the graph has made it for two friends.
    return a != b && ChatStore(server.Database()).HasFriendConversation(a, b);
}

} // namespace Zarn::Services
