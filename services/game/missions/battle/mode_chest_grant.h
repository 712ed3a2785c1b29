#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "game/planes/catalogue/plane_category.h"

#include <cstdint>

namespace Zarn::Services {

/// Opens a battle activity's mode chest at a level: its gold, chips and blueprints (those for one
/// plane of the activity's class) go to the player, and the reply carries them as
/// "TempChestContent" for the opening page.
class ModeChestGrant {
public:
    /// The level a run of `wins` earns: the wins, within the chest's lowest and highest level.
    static std::int32_t LevelFor(std::int32_t boxId, std::int32_t wins);
    static engine::ValueDict Grant(GameCall& call, std::int32_t boxId, std::int32_t level, PlaneCategory category);
};

} // namespace Zarn::Services
