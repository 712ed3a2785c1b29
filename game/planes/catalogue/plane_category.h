#pragma once

#include <cstdint>

namespace Zarn {

/// A plane's class. The member names are also the category texts of the tables.
enum class PlaneCategory : std::int32_t {
    None = -1,
    C = 0,
    B = 1,
    A = 2,
    S = 3,
    S2 = 4,
    X = 5,
    X2 = 6,
    X3 = 7,
    X4 = 8,
    Air = 9,
    Army = 10,
    Navy = 11,
    End = 12,
};

} // namespace Zarn
