#pragma once

#include "game/battle/modes/player_birth_point.h"
#include "game/battle/modes/property_cfg.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// What one pilot takes into an online battle, as the game server knows it: the plane and its
/// weapons with the battle values that the game's own attribute calculation makes of the
/// player's stored level, technology and weapon stock (or of a computer grade), and what the
/// other players see of the pilot.
struct PilotLoadout {
    std::string nickName;
    std::string planeCode;
    /// The plane's level, which its battle values are made from.
    std::int32_t level = 1;
    /// The pilot's own level, which the scoreboard shows; a computer pilot's is its grade.
    std::int32_t playerLevel = 1;
    /// A computer pilot's grade, which its pilot on the flying client takes its behaviour from; 0
    /// for a player.
    std::int32_t aiId = 0;
    std::int32_t medal = 0;
    std::int64_t playerId = 0;
    PropertyCfg::PlaneRecords records;

    float MaxHp() const { return records.plane ? records.plane->OriginalHP : 0.0f; }
};

/// Where each side is born: red on the mirror image of blue's ring, facing it.
struct BattleBirth {
    PlayerBirthPoint blue;
};

} // namespace Zarn::Services
