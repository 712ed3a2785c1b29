#pragma once

#include "engine/base/ordered_dict.h"
#include "game/net/rpc_code.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Services {

class ServerDatabase;

/// The reward rules of battles, as the game's own script states them, and the one key a battle is
/// paid under. A result the game posts and a result the battle room pays both go through here, so
/// a battle is paid once whichever way its status arrives, and as often as it is posted again.
class BattleResultScript {
public:
    /// The reply code of a status that the rules refuse.
    static constexpr std::int32_t kRejected = RPCCode::BattleResultError;

    /// The result JSON that the script makes of the status JSON, by the reward rules of the
    /// content's tables; fails the call with `kRejected`
    /// when the script refuses the status or answers no object.
    static std::string Calc(const std::string& statusJson);
    /// The same battle whatever the post: a digest of the status without what each post adds.
    static std::string BattleKey(engine::ValueDict status);

    /// The result a player was paid for a battle, if they were.
    static std::optional<std::string> Paid(ServerDatabase& db, std::int64_t playerId, const std::string& battleKey);
    static void RecordPaid(ServerDatabase& db, std::int64_t playerId, const std::string& battleKey,
                           const std::string& result, std::int64_t paidAt);
};

} // namespace Zarn::Services
