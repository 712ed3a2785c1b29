#pragma once

#include <cstdint>

namespace Zarn {

/// The six parts of the return-player event, in the order of the event page's tabs.
enum class ReturnActivityType : std::int32_t {
    Login = 0,
    Task = 1,
    GoodFortune = 2,
    Offer = 3,
    SumRecharge = 4,
    Store = 5,
    End = 6,
};

} // namespace Zarn
