#pragma once

#include <cstdint>

namespace Zarn {

/// The kinds of goal of the pilot academy, which are also its page's four tabs in this order.
enum class PilotAcademyType : std::int32_t {
    /// A day's progress goals, in steps.
    Checkpoint = 0,
    /// More progress goals of a day, in steps.
    Task = 1,
    /// The day's exchange: rewards for diamonds, a limited number of times.
    Consumption = 2,
    /// The day's free benefit.
    Benefits = 3,
};

} // namespace Zarn
