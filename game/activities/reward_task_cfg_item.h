#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// A goal of an activity: what is counted, how much of it completes the goal, and what it pays.
struct RewardTaskCfgItem {
    /// The kind of progress counted; the key into a progress record's amounts.
    std::string targetType;
    std::int32_t targetAmount = 0;
    /// Reward items joined by ",".
    std::string reward;

    virtual ~RewardTaskCfgItem() = default;
};

} // namespace Zarn
