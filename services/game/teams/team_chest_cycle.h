#pragma once

#include "services/game/game_call.h"
#include "services/game/teams/team_store.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>

namespace Zarn::Services {

class ServerContext;

/// The squadron chest's week on the server. A team's cycle ("PvpBonus" of the team store) opens
/// with the week (UTC+8, as the client's windows), gathers the members' counted kills while the
/// open window runs, and is settled when the closing window begins: its level from the team's
/// kills, and an id that each eligible member with kills may claim once ("bId" of his "TeamEtc").
/// The cycle moves on lazily, whenever a team reply, a battle's kills or a claim looks at it.
namespace TeamChestCycle {

/// The team's cycle as of now, stored when it moved on.
engine::ValueDict Current(ServerContext& server, TeamStore& store, std::int64_t teamId);
/// Counts a paid online battle's kills of the player for his team, within the daily cap, while
/// the open window runs and when he is eligible this week; `status` is his battle status.
void CountBattle(GameCall& call, const engine::ValueDict& status, std::int32_t gameMode);

} // namespace TeamChestCycle

} // namespace Zarn::Services
