#pragma once

#include "services/relay/plugin/battle_unit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn::Services {

/// The battle status that a refereed battle ends with, in the battle status format that the
/// game's result rules read: one text per player, alike but for "Self", which names the
/// receiver's entry. Players are keyed by their planes' hash codes, and "idMap" gives each key's
/// client id (computer pilots have none). The room's name and the battle's number make every
/// battle's status, and so its payment, its own.
struct BattleStatus {
    std::string gameModeName;
    std::string terrainName;
    std::int32_t stage = 0;
    std::int32_t seed = 0;
    std::string roomName;
    std::int32_t battleNumber = 0;
    bool friendly = false;
    /// Unix seconds at the battle's start, and the seconds it was fought.
    double startedAt = 0.0;
    float fightSeconds = 0.0f;
    /// 1 red, 2 blue, 0 a draw.
    std::uint8_t winner = 0;
    std::int32_t redScore = 0;
    std::int32_t blueScore = 0;
    /// A territory battle's region, its attacking team and the region's holder before it.
    std::int32_t territoryId = 0;
    std::int64_t bidder = 0;
    std::int64_t owner = 0;
    /// An officer's battle: the waves shot down; -1 in other battles.
    std::int32_t waves = -1;
    /// The paid tier the battle was fought in (0 for none): each player's entry names it, so that
    /// the result is shown as the tier's.
    std::int32_t actMode = 0;

    std::string Write(const std::vector<BattleUnit>& units, std::uint8_t self) const;
};

} // namespace Zarn::Services
