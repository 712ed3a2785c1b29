#pragma once

#include "game/battle/modes/player_birth_point.h"
#include "game/battle/modes/property_cfg.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Services {

/// One of the pilot's plane characters as the battle shows it: the row's values at the slot's
/// level, and whether its effect is on. The room starts the effects that need no condition of the
/// fight: those on from the plane's birth, and at the fight's start those that begin with it.
struct PilotChar {
    std::string id;
    /// The row's condition and its effect's length in seconds (0 is no limit).
    std::string conId;
    std::int32_t seconds = 0;
    float add = 0.0f;
    float add2 = 0.0f;
    bool active = false;
    /// Server time in whole seconds at which a timed effect ends.
    std::int32_t endTime = 0;
};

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
    /// The plane's characters in slot order; none for a computer pilot.
    std::vector<PilotChar> planeChars;

    float MaxHp() const { return records.plane ? records.plane->OriginalHP : 0.0f; }

    /// Starts the effects of the characters whose condition is one of those, at `now` (server
    /// seconds); whether any was not on before.
    bool StartChars(std::initializer_list<std::string_view> conIds, std::int32_t now) {
        bool started = false;
        for (PilotChar& character : planeChars) {
            if (std::ranges::find(conIds, character.conId) == conIds.end())
                continue;
            started = started || !character.active;
            character.active = true;
            if (character.seconds != 0)
                character.endTime = now + character.seconds;
        }
        return started;
    }
};

/// Where each side is born: red on the mirror image of blue's ring, facing it.
struct BattleBirth {
    PlayerBirthPoint blue;
};

} // namespace Zarn::Services
