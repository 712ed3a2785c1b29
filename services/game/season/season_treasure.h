#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <random>
#include <string>

namespace Zarn::Services {

class ServerContext;
class SznManRecord;

/// The season manual's treasure and privilege on the server, kept in the player's "SznMan" record
/// (`SznManRecord`): "ti" the privilege ticket, "tre" the batches accrued per treasure type, "lgt"
/// the last gain ("type:amount"). The treasure opens to a holder of the privilege who has reached
/// the season's last level (`SznManRecord::IsTreasureOpen`); from then the day's first won battle
/// adds one batch of a type drawn from "sznManTre".
class SeasonTreasure {
public:
    /// Adds one batch of a type drawn evenly among the treasure table's types and notes it as the
    /// last gain; returns the type, empty when the table lists none.
    static std::string AddBatch(engine::ValueDict& record, std::mt19937& random);
    /// After a won battle is counted into the record: the day's first, while the treasure is open,
    /// adds a batch. Returns whether it did.
    static bool CountWin(SznManRecord& record);
    /// Gives the record the privilege of the running season, moving it to that season first.
    static void GrantPrivilege(SznManRecord& record);
    /// The server owner's grant to one player, by player id; false when there is no such player.
    /// Runs on the server's thread, or on a context no server serves.
    static bool GrantPrivilege(ServerContext& server, std::int64_t playerId);
};

} // namespace Zarn::Services
