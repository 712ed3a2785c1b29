#pragma once

#include <cstdint>

namespace Zarn {

enum class ActMode : std::int32_t;

/// Whether a game function is open to the player yet, and at which threshold it opens. Most open
/// at a player level, three campaign-map modes at the best medal count ever reached (so they stay
/// open when the medals fall again). Thresholds are read from the miscellaneous table at every
/// call, so a new table text takes effect at the next question. A threshold of 0 opens at every
/// level, yet the level -1 that the player has before the first reply opens nothing.
class GameFuncMgr {
public:
    static std::int32_t ChangeNameLimit();
    static std::int32_t ShopLimit();
    static std::int32_t LabLimit();
    static std::int32_t Pvp1Limit();
    static std::int32_t Pvp2Limit();
    static std::int32_t Pvp4Limit();
    static std::int32_t TeamLimit();
    static std::int32_t GroupLimit();
    static std::int32_t TerritoryLimit();
    static std::int32_t DailyTaskLimit();
    static std::int32_t UnlockFriendLimit();
    static std::int32_t SeasonManualLimit();
    static std::int32_t BlueprintPropLimit();
    static std::int32_t UnlockDrGhostLev();
    static std::int32_t WorldChatLev();
    /// The level at which a stage of the paid activity modes opens; the C stage's for any mode
    /// that is not B, A or S.
    static std::int32_t ChallengeLev(ActMode mode);

    // Each check reads the player's level from the user profile, or the best medal count from the
    // medal profile; the forms that take the value serve callers that already hold it.
    static bool IsPvp1Opened();
    static bool IsPvp1Opened(std::int32_t level);
    static bool IsPvp2Opened();
    static bool IsPvp2Opened(std::int32_t level);
    static bool IsPvp4Opened();
    static bool IsPvp4Opened(std::int32_t level);
    static bool IsShopOpened();
    static bool IsShopOpened(std::int32_t level);
    static bool IsLabOpened();
    static bool IsLabOpened(std::int32_t level);
    static bool IsTeamOpened();
    static bool IsTeamOpened(std::int32_t level);
    static bool IsGroupOpened();
    static bool IsGroupOpened(std::int32_t level);
    static bool IsChangeNameOpened();
    static bool IsChangeNameOpened(std::int32_t level);
    static bool IsDailyTaskOpend();
    static bool IsDailyTaskOpend(std::int32_t level);
    static bool IsFriendOpen();
    static bool IsFriendOpen(std::int32_t level);
    static bool IsTerritoryModeOpen();
    static bool IsTerritoryModeOpen(std::int32_t level);
    static bool IsWorldChatUnlock();
    static bool IsWorldChatUnlock(std::int32_t level);
    static bool IsUnlockDrGhost();
    static bool IsUnlockDrGhost(std::int32_t level);
    static bool IsSeasonManualUnlock();
    static bool IsSeasonManualUnlock(std::int32_t level);
    static bool IsBlueprintPropUnlock();
    static bool IsBlueprintPropUnlock(std::int32_t level);
    static bool IsUnlockCommonPayActivity(ActMode mode);
    static bool IsUnlockCommonPayActivity(ActMode mode, std::int32_t level);

    static bool IsUnlockColSato();
    static bool IsUnlockColSato(std::int32_t maxMedalInHistory);
    static bool IsUnlockLtGenVictor();
    static bool IsUnlockLtGenVictor(std::int32_t maxMedalInHistory);
    static bool IsUnlockLimitedTimeAct();
    static bool IsUnlockLimitedTimeAct(std::int32_t maxMedalInHistory);

private:
    static std::int32_t PlayerLevel();
    static std::int32_t MaxMedalInHistory();
    /// The one rule of every check: reached when the player's value is at least the threshold.
    static bool IsReached(std::int32_t playerValue, std::int32_t threshold);
};

} // namespace Zarn
