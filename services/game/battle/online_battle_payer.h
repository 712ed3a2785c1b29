#pragma once

#include "services/game/game_call.h"
#include "services/game/mail/battle_record_keeper.h"

#include <optional>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// Pays the players of an online battle what the battle room decided. The room hands over each
/// player's own battle status; the reward is what the game's result rules make of it (gold,
/// experience and medals), paid once per battle, and the same status posted again later by the
/// player is recognised as paid. Players are named by their realtime client id, which the relay
/// has checked against a live login. Runs on the server's thread.
class OnlineBattlePayer {
public:
    explicit OnlineBattlePayer(ServerContext& server) : _server(server) {}

    /// The result JSON paid, or paid before; nothing when no player has that client id or the
    /// rules refuse the status. A battle paid now also gets its report and its place in the
    /// player's battle record.
    std::optional<std::string> Pay(const std::string& clientId, const std::string& statusJson,
                                   const BattleFacts& facts = {});

    /// The player whose realtime client id this is ("cw_<host>_<player id>", checked whole).
    static std::optional<PlayerRecord> FindByClientId(ServerContext& server, const std::string& clientId);

private:
    ServerContext& _server;
};

} // namespace Zarn::Services
