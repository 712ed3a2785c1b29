#pragma once

#include "game/battle/modes/camp.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/terrain_name.h"
#include "game/world/territory_war_role.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn {

class UnitManager;

/// The current battle as battle code asks about it: its mode and terrain (from the battle room,
/// with "no battle" answers when there is none), whether it is online, who is on the player's
/// side, and which unit is the player's.
class BattleContext {
public:
    /// Which unit each flying missile is locked on, by "<firing hash code>_<fire id>".
    static inline std::map<std::string, std::uint8_t> MissileLockedPlayerDict;

    static Zarn::GameMode GameMode();
    static Zarn::TerrainName TerrainName();
    static std::int32_t TerritoryId();
    static bool IsGameClosed();
    static bool IsOnlineGame();
    /// Whether the room layer runs offline; a different question from the game mode's.
    static bool IsOfflineMode();
    static bool IsPVPOrCLGMode();
    static bool IsVersusMode();
    static bool IsChmpionsLeagueMode();
    static bool IsTerritoryMode();
    /// The side the player's camp took in the fight's result: red attacks a region, blue defends it.
    static TerritoryWarRole CurrentPlayerTerritoryRole();
    static bool IsTeammate(Camp a, Camp b);
    static bool IsPlayerTeamate(Camp camp);
    static std::uint8_t PlayerHashCode();
    static bool IsLocaPlayer(std::uint8_t hashCode);
    static UnitManager* CurrentPlayer();
    static UnitManager* GetUnitManager(std::uint8_t hashCode);
};

} // namespace Zarn
