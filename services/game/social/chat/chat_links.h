#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// The world room's name, which the login hands out as "WSCRConvId".
inline constexpr const char* kWorldChatRoom = "world";

/// Between players and their realtime links. A player is known on the channel by his client id,
/// which holds his player id after its last "_"; the login's signature vouches for it.
struct ChatLinks {
    static std::optional<std::int64_t> PlayerOf(const std::string& clientId);
    /// The client id of a stored player, none when there is no such player.
    static std::optional<std::string> ClientOf(ServerContext& server, std::int64_t playerId);
    /// Pushes to a client's link; false when it has none.
    static bool Push(ServerContext& server, const std::string& clientId, engine::ValueDict push);
    /// Pushes to the player's link when he is online.
    static void PushToPlayer(ServerContext& server, std::int64_t playerId, engine::ValueDict push);
};

} // namespace Zarn::Services
