#pragma once

#include <cstdint>

namespace Zarn::Services {

class ServerContext;

/// Whether two players are friends now, so that a friend conversation between them may carry a
/// new message.
bool AreChatFriends(ServerContext& server, std::int64_t a, std::int64_t b);

} // namespace Zarn::Services
