#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// What the squadron's donations, gifts and chest read and write of players other than the
/// caller: their stored record, and the JSON texts inside their profiles.
namespace TeamHubPlayers {

/// The stored record of a player named by his player id; none for an unknown id.
std::optional<PlayerRecord> Find(ServerContext& server, std::int64_t playerId);
/// A JSON object kept as a text, in a profile or in the team store; empty when absent or no object.
engine::ValueDict ObjectOf(const std::optional<std::string>& text);
engine::ValueDict ObjectIn(const engine::ValueDict& profile, const std::string& key);
std::string Text(engine::ValueDict object);
std::int64_t IntIn(const engine::ValueDict& object, const std::string& key, std::int64_t fallback = 0);
/// The player's medals of this season, which his military rank follows.
std::int32_t Rank(const engine::ValueDict& profile);

} // namespace TeamHubPlayers

} // namespace Zarn::Services
