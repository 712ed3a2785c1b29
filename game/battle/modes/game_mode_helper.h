#pragma once

#include <cstdint>

namespace Zarn {

/// What kind of battle a game mode number is: online or not, player against player, versus, a
/// league stage, how many players it seats. Pure functions of the number, so they answer the same
/// before a room exists, in the hangar and in the battle.
class GameModeHelper {
public:
    static bool IsPVPMode(std::int32_t mode);
    static bool IsOnlineMode(std::int32_t mode);
    static bool IsPVPOrCLGMode(std::int32_t mode);
    static bool IsVictorOrSatoMode(std::int32_t mode);
    static bool IsPveCooperateBattleMode(std::int32_t mode);
    static bool IsChampionsLeagueMode(std::int32_t mode);
    static bool IsCLGMode(std::int32_t mode);
    static bool IsVersusMode(std::int32_t mode);
    static bool NeedAgilityProtectMode(std::int32_t mode);
    /// The score that wins a player battle: 3, 6 or 12 by the number a side; 0 for other modes.
    static std::int32_t GetPVPMaxScore(std::int32_t mode);
    /// Seats of a group entering the mode; a friendly battle seats both sides' players.
    static std::uint8_t GetGroupMaxPlayerCount(std::int32_t mode, bool friendly);
    static std::int32_t GetTotalPlayerCount(std::int32_t mode);
    static std::int32_t GetSingleCampPlayerCnt(std::int32_t mode);
};

} // namespace Zarn
