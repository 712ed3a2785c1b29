#pragma once

#include "services/game/game_call.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// What other players are shown of a player (his name, avatar, level, VIP flag, season
/// privilege, medals and team) as the server's records have it. Wherever a player's client
/// speaks of itself to others (a chat message, a group seat, a lobby entry) these are written
/// over whatever it sent, so that nobody shows as someone else or as more than he is.
struct PublicFacts {
    std::int64_t playerId = 0;
    std::string alias;
    std::string avatar;
    std::int32_t level = 1;
    bool vip = false;
    bool seasonPrivilege = false;
    std::int32_t medals = 0;
    /// 0 outside a team; the team's name, avatar and the player's title there otherwise.
    std::int64_t teamId = 0;
    std::string teamName;
    std::string teamAvatar;
    std::int32_t teamTitle = 0;

    static PublicFacts Of(ServerContext& server, const PlayerRecord& player);
    /// The facts of the player whose realtime client id this is; none for an id of nobody's.
    static std::optional<PublicFacts> OfClient(ServerContext& server, const std::string& clientId);
};

} // namespace Zarn::Services
