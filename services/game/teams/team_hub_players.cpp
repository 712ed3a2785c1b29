/*
 * Finds stored players by player id and reads the JSON objects that their profiles keep as text.
 * ObjectIn takes a text from a profile and passes it to ObjectOf, IntIn reads a number from the
 * result, and Text turns an object back into text. Nothing here stores a changed object, so that
 * stays with the caller.
 */
#include "services/game/teams/team_hub_players.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/rank_etc_cfg_data.h"
#include "services/game/teams/team_calls.h"
#include "services/server_context.h"

#include <memory>

namespace Zarn::Services {

std::optional<PlayerRecord> TeamHubPlayers::Find(ServerContext& server, std::int64_t playerId) {
    const auto userId = server.Database().Text("SELECT user_id FROM players WHERE player_id = ?1", {playerId});
    // The player store is asked by user id, so the player id is translated first.
    if (!userId)
        return std::nullopt;
    return server.Players().Find(*userId);
}

engine::ValueDict TeamHubPlayers::ObjectOf(const std::optional<std::string>& text) {
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    // Absent text, malformed JSON and JSON of another kind, such as [1,2], all give the same empty
    // object.
    const auto object = parsed ? parsed->AsDict() : nullptr;
    return object ? *object : engine::ValueDict();
}

engine::ValueDict TeamHubPlayers::ObjectIn(const engine::ValueDict& profile, const std::string& key) {
    const engine::Value* text = profile.Find(key);
    return ObjectOf(text != nullptr && text->Is<std::string>() ? std::optional(text->Get<std::string>())
                                                               : std::nullopt);
}

std::string TeamHubPlayers::Text(engine::ValueDict object) {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(object))));
}

std::int64_t TeamHubPlayers::IntIn(const engine::ValueDict& object, const std::string& key, std::int64_t fallback) {
    const engine::Value* value = object.Find(key);
    if (value == nullptr)
        return fallback;
    // Both 7 and "7" read as 7; a value that yields no integer gives the fallback.
    if (value->IsNumber())
        return value->TryToInt64().value_or(fallback);
    return engine::NumberParse::TryParseInt64(value->ToString()).value_or(fallback);
}

std::int32_t TeamHubPlayers::Rank(const engine::ValueDict& profile) {
    // The result is the rank the table gives for the medals, not their count.
    return CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(TeamCalls::Medals(profile));
}

} // namespace Zarn::Services
