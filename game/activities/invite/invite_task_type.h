#pragma once

#include <cstdint>

namespace Zarn {

/// What a goal of the pilot league counts among the players one has invited.
enum class InviteTaskType : std::int32_t {
    /// Every invited player.
    Invite = 0,
    /// Invited players at or above a level.
    Level = 1,
    /// Invited players owning at least a number of planes.
    Plane = 2,
    /// Invited players at or above a military rank.
    Rank = 3,
};

} // namespace Zarn
