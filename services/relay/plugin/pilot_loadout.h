#pragma once

#include "game/battle/modes/player_birth_point.h"
#include "game/battle/modes/property_cfg.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/planes/progression/premium_snapshot.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zarn::Services {

/// One of the pilot's plane characters as the battle shows it: the row's values at the slot's
/// level, and whether its effect is on. The room starts the effects that need no condition of the
/// fight (those on from the plane's birth, and at the fight's start those that begin with it) and
/// works out the others from what it knows of the planes' flight (`FightChars`).
struct PilotChar {
    std::string id;
    /// The row's condition and its effect's length in seconds (0 is no limit).
    std::string conId;
    std::int32_t seconds = 0;
    /// How the effect lasts: `PlaneCharDispType`.
    std::int32_t dispType = 0;
    float add = 0.0f;
    float add2 = 0.0f;
    /// How near a teammate must fly to receive a character that acts on teammates.
    float area = 0.0f;
    /// What the effect adds to the plane's attributes while it is on.
    std::vector<std::pair<PlaneAttrType, float>> affecteds;
    bool active = false;
    /// Server time in whole seconds at which a timed effect ends.
    std::int32_t endTime = 0;
    /// How many enemies met the condition when the effect last started.
    std::int32_t meetCnt = 0;

    /// Acts on the own plane and is handed to the teammates that meet its condition.
    bool ForTeam() const { return dispType == static_cast<std::int32_t>(PlaneCharDispType::SelfAlways_TeamTrigger); }
    void Start(std::int32_t now, std::int32_t count = 0) {
        active = true;
        if (seconds != 0)
            endTime = now + seconds;
        meetCnt = count;
    }
    void Stop() {
        active = false;
        meetCnt = 0;
    }
};

/// What the plane's battle values are made from, kept so that the room can make them again with
/// the characters' additions as they come and go.
struct PlaneBuild {
    std::int32_t gameMode = 0;
    std::map<std::int32_t, std::int32_t> tech;
    std::shared_ptr<const PremiumSnapshot> premiums;
    std::string cannon;
    std::int32_t cannonCount = 0;
    std::string missile;
    std::int32_t missileCount = 0;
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
    /// A player's; none for a computer pilot, whose values stay as made.
    std::optional<PlaneBuild> build;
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
            character.Start(now);
        }
        return started;
    }
};

/// Where each side is born: red on the mirror image of blue's ring, facing it.
struct BattleBirth {
    PlayerBirthPoint blue;
};

} // namespace Zarn::Services
