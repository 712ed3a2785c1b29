#pragma once

#include "services/game/game_call.h"

#include <string>

namespace Zarn::Services {

/// The realtime channel's client id of a player, as the client builds it: the prefix that the
/// login reply hands out, the host value and the player id, joined by "_".
struct RealtimeClientId {
    static constexpr const char* kPrefix = "cw";

    static std::string Of(const PlayerRecord& player) {
        const engine::Value* host = player.profile.Find("HostName");
        return std::string(kPrefix) + "_" + (host ? host->ToString() : std::string()) + "_" +
               std::to_string(player.playerId);
    }
};

} // namespace Zarn::Services
