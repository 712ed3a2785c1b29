#pragma once

#include <cstdint>
#include <string_view>

namespace Zarn {

/// Holds back two events until a page flow can act on them: a rise of the player's level (shown
/// as the level-up page after an upgrade or a battle result) and a profile refresh that the server
/// asked for (sent when the hangar starts or a battle result is ready). Both wait in the game
/// scope of `SGData`, so they survive scene changes and logout clears them; each is consumed once.
class GameWatchdog {
public:
    static constexpr std::string_view EventKey_PlayerUpgrade = "GWE_PlayerUpgrade";
    static constexpr std::string_view EventKey_RequestUpdateUserProfile = "GWE_UpdateUserProfile";
    static constexpr std::string_view kWaitServerResponse = "WaitServerResponse";
    static constexpr std::string_view kUserLevelUp = "UserLevelUp";

    /// The level before the last upgrade, never below 1.
    static std::int32_t UserLevelBeforeUpgrade();
    static void SetUserLevelBeforeUpgrade(std::int32_t value);

    /// Only the last of several rises stays pending.
    static void PutEvent_PlayerUpgrade(std::int32_t level);
    /// Shows the pending level-up, if any.
    static void SeekEvent_PlayerUpgrade();
    static void PutEvent_RequestUpdateUserProfile();
    /// Sends the pending refresh; false when none was pending.
    static bool SeekEvent_RequestUpdateUserProfile();

private:
    static inline std::int32_t _userLevelBeforeUpgrade = 0;
};

} // namespace Zarn
