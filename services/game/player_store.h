#pragma once

#include "services/game/game_call.h"
#include "services/store/server_database.h"

#include <optional>
#include <string>

namespace Zarn::Services {

/// The players' rows: one per game account, its profile kept as one JSON object.
class PlayerStore {
public:
    explicit PlayerStore(ServerDatabase& db) : _db(db) {}

    std::optional<PlayerRecord> Find(const std::string& userId);
    /// Makes the row of a new player with its first profile; fills in the player id.
    PlayerRecord Create(const std::string& userId, engine::ValueDict profile, std::int64_t now);
    void Save(const PlayerRecord& player);

private:
    ServerDatabase& _db;
};

} // namespace Zarn::Services
