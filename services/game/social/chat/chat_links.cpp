/*
 * Translates between player ids and realtime client ids and pushes messages over the realtime
 * service. PushToPlayer looks up the stored profile, builds the client id from it and hands it to
 * Push; an unknown player ends that path silently.
 */
#include "services/game/social/chat/chat_links.h"

#include "services/game/realtime/realtime_client_id.h"
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"

#include "engine/base/json.h"

namespace Zarn::Services {

std::optional<std::int64_t> ChatLinks::PlayerOf(const std::string& clientId) {
    const auto cut = clientId.rfind('_');
    // Refuses an id with no "_" and one that ends in it, such as "ab_".
    if (cut == std::string::npos || cut + 1 >= clientId.size())
        return std::nullopt;
    try {
        std::size_t used = 0;
        const std::string digits = clientId.substr(cut + 1);
        const long long id = std::stoll(digits, &used);
        // stoll stops at the first character it can't use: "ab_12x" yields 12 with 2 of 3
        // characters used, so it is refused.
        if (used != digits.size() || id <= 0)
            return std::nullopt;
        return id;
    } catch (const std::exception&) {
        // stoll throws on text without a number and on overflow.
        return std::nullopt;
    }
}

std::optional<std::string> ChatLinks::ClientOf(ServerContext& server, std::int64_t playerId) {
    const auto profile = server.Database().Text("SELECT profile FROM players WHERE player_id = ?1", {playerId});
    if (!profile)
        return std::nullopt;
    PlayerRecord player;
    player.playerId = playerId;
    // A profile that doesn't parse to an object stays empty, and the client id is then built from
    // the player id alone.
    if (const auto parsed = engine::Json::TryParse(*profile); parsed && parsed->AsDict())
        player.profile = *parsed->AsDict();
    return RealtimeClientId::Of(player);
}

bool ChatLinks::Push(ServerContext& server, const std::string& clientId, engine::ValueDict push) {
    RealtimeService* realtime = server.Realtime();
    return realtime != nullptr && realtime->Push(clientId, std::move(push));
}

void ChatLinks::PushToPlayer(ServerContext& server, std::int64_t playerId, engine::ValueDict push) {
    if (const auto clientId = ClientOf(server, playerId))
        Push(server, *clientId, std::move(push));
}

} // namespace Zarn::Services
