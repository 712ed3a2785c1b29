#pragma once

#include "services/relay/plugin/battle_unit.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Zarn::Services {

/// The plane characters of a fight, as the room works them out: a condition of the fight holds or
/// not by the flight states that the planes' owners send (speed, energy, height, heading, where
/// the enemies and teammates are) and the weapon a plane carries; what a plane cannot report
/// (hits from the ground, missile locks) never holds. An effect starts, lasts and ends as it does
/// in an offline battle. A character that acts on teammates reaches those of its camp within its
/// area, and of each kind only the strongest acts on a plane; an own one outshone is listed, off.
///
/// `Update` says which planes' lists changed, and whose additions with them; the room sends the
/// lists and makes the battle values again with the new additions.
class FightChars {
public:
    /// How often the room looks at the conditions.
    static constexpr std::int64_t kIntervalMs = 250;

    struct Changes {
        std::vector<std::uint8_t> lists;
        std::vector<std::uint8_t> additions;
    };

    /// Whether the condition holds for the unit now, and for how many enemies; none for an id
    /// that names no condition (those started by the plane's birth, the fight and revivals).
    struct Meeting {
        bool met = false;
        std::int32_t count = 0;
    };
    static std::optional<Meeting> Meets(std::string_view conId, const BattleUnit& unit,
                                        const std::vector<BattleUnit>& units);

    /// One update of every living plane's characters at `now` (server seconds).
    static Changes Update(std::vector<BattleUnit>& units, std::int32_t now);

    /// What the plane's characters add to its attributes now: the strongest of each kind from the
    /// team (turned into what the plane receives), then its own.
    static PlaneAttrValues Additions(const BattleUnit& unit);
};

} // namespace Zarn::Services
