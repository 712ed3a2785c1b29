#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

namespace Zarn::Services {

/// The rounds of bought weapons that a battle fired come off the player's stock.
namespace FiredWeapons {

/// Reads "_w" (weapon code to rounds) from the player's entry of the battle status: the entry of
/// "Self" in an online battle's status, of "1" in an offline one's, or else the status itself.
/// The free weapons have no stock. An exhausted code stays in the record with 0, so that the
/// client forgets its old amount.
void Deduct(GameCall& call, const engine::ValueDict& status);

} // namespace FiredWeapons

} // namespace Zarn::Services
