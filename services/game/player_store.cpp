#include "services/game/player_store.h"

#include "engine/base/json.h"

#include <memory>

namespace Zarn::Services {

std::optional<PlayerRecord> PlayerStore::Find(const std::string& userId) {
    auto statement = _db.Query("SELECT player_id, profile FROM players WHERE user_id = ?1", {userId});
    if (!statement.Step())
        return std::nullopt;
    PlayerRecord player;
    player.playerId = statement.ColumnInt64(0);
    player.userId = userId;
    const auto profile = engine::Json::Parse(statement.ColumnText(1)).AsDict();
    if (profile)
        player.profile = *profile;
    return player;
}

PlayerRecord PlayerStore::Create(const std::string& userId, engine::ValueDict profile, std::int64_t now) {
    _db.Execute("INSERT INTO players (user_id, profile, created_at) VALUES (?1, '{}', ?2)", {userId, now});
    PlayerRecord player;
    player.playerId = _db.Db().LastInsertRowId();
    player.userId = userId;
    player.profile = std::move(profile);
    player.profile.Set("id", player.playerId);
    return player;
}

void PlayerStore::Save(const PlayerRecord& player) {
    const std::string text = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(player.profile)));
    _db.Execute("UPDATE players SET profile = ?1 WHERE player_id = ?2", {text, player.playerId});
}

} // namespace Zarn::Services
