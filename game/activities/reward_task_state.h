#pragma once

#include <cstdint>

namespace Zarn {

/// Where a claimable goal of an activity, an invitation, a return event or the academy stands.
/// The values are those the pages and the server's records share.
enum class RewardTaskState : std::int32_t {
    Unfinish = 0,
    CanReceive = 1,
    Received = 2,
    Expired = 3,
    NotOpen = 4,
};

} // namespace Zarn
