#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>

namespace Zarn::Services {

/// The chest a won battle puts into the player's first empty slot, drawn as the client draws
/// it: the first mission's wooden chests, otherwise the campaign draw over the pity counters
/// kept in the chest record. With every slot full the battle brings no chest.
class BattleChestAward {
public:
    /// The chest id awarded, or 0.
    static std::int32_t AwardWonBattle(GameCall& call, std::int32_t missionId);
    /// The league of the chests that a battle of the mission brings.
    static std::int32_t League(std::int32_t missionId);
    /// Draws the contents of a chest of the league and adds them to the player's holdings;
    /// answers them as a reward dictionary ("JB" gold, "XP" chips, "BP_" blueprints).
    static engine::ValueDict GrantContents(GameCall& call, std::int32_t chestId, std::int32_t league);
};

} // namespace Zarn::Services
