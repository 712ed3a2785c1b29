#pragma once

#include <cstdint>

namespace Zarn {

/// The stages of the paid activity modes, by plane class.
enum class ActMode : std::int32_t {
    None = 0,
    C_2v2 = 1,
    B_2v2 = 2,
    A_2v2 = 3,
    S_2v2 = 4,
};

} // namespace Zarn
