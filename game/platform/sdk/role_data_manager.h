#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// Reports the player's role (id, name, level, diamonds, creation time) to the channel service
/// of a China build after each game login and level-up. A report goes out only when the player
/// or the level differs from the last one seen, so that a second account logging in at the same
/// level is still reported.
class RoleDataManager {
public:
    static void SubmitUserData();

    /// Remembers the player and level; true when either differs from the last ones seen.
    static bool Changed(std::int32_t playerId, std::int32_t level);
    /// The role report of the signed-in player.
    static std::string RoleData();
    /// The account creation time as Unix seconds: a date and time is read in the fixed UTC+8
    /// zone; a whole number is taken as Unix seconds already.
    static std::int64_t CreateTime(const std::string& createAt);

private:
    static inline std::int32_t _level = 0;
    static inline std::int32_t _playerId = 0;
};

} // namespace Zarn
