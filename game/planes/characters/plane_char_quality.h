#pragma once

#include <cstdint>

namespace Zarn {

/// The quality of a plane character, in the letters of the plane classes.
enum class PlaneCharQuality : std::int32_t {
    C = 0,
    B = 1,
    A = 2,
    S = 3,
};

} // namespace Zarn
