#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>

namespace Zarn::Services {

class GameCall;

/// The chest of a battle activity, paid at a level by the client's "modeChestReward" table: its
/// gold, its chips and its blueprints, which go to one open class C plane (as gold at the class's
/// rate when that plane is at its highest level). Answers what was given as the chest page reads
/// it ("JB", "XP", "BP_" + plane, "ExBp_" + plane).
class ModeChestGrant {
public:
    static engine::ValueDict Grant(GameCall& call, std::int32_t chestId, std::int32_t level);
};

} // namespace Zarn::Services
