#pragma once

#include <cstdint>

namespace Zarn {

/// Whether a team takes part in the game at all; an unavailable team is listed but nobody joins.
enum class TeamStatusEnum : std::int32_t {
    TEAM_UNAVAILABLE = 0,
    TEAM_AVAILABLE = 1,
};

} // namespace Zarn
