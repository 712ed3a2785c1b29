#pragma once

#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/terrain_name.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// Starts an offline battle of a campaign level: the local room with the level's mode, terrain and
/// number, and the player's unit, so that the room layer loads the transition scene and the battle
/// follows. Offline battles run in the room layer just as online ones do.
class CampaignBattle {
public:
    /// False (logged) when the mode is no campaign mode or its table has no such level.
    static bool Start(GameMode mode, std::int32_t level, TerrainName terrain);
    /// As `Start`, for a building of the campaign map: the battle names its map position, so that
    /// its result moves the map on.
    static bool StartAtMapPosition(GameMode mode, std::int32_t level, TerrainName terrain, const std::string& mapPosId);
    /// The local room of any offline battle, the tutorial's too, without asking a level table; the
    /// game server is told that the battle begins, as it pays the result only of a started battle.
    static void OpenOfflineRoom(GameMode mode, std::int32_t level, TerrainName terrain, const std::string& mapPosId);
    /// Whether the level's table has the level.
    static bool HasLevel(GameMode mode, std::int32_t level);
};

} // namespace Zarn
