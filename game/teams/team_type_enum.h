#pragma once

#include <cstdint>

namespace Zarn {

/// How players get into a team: at once when they qualify, after a commander's approval, or not
/// at all.
enum class TeamTypeEnum : std::int32_t {
    TeamType_Allow = 0,
    TeamType_Verify = 1,
    TeamType_Closed = 2,
};

} // namespace Zarn
