#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// The battle terrains. Each member's name is also the name of its terrain scene, and of the
/// per-terrain keys of the configuration.
enum class TerrainName : std::uint8_t {
    HL = 0,
    HG = 1,
    HM = 2,
    XS = 3,
    HY = 4,
    DXG = 5,
    PY = 6,
    MsoTest = 100,
};

/// The member's name; the number as text for a value that names no member.
std::string ToString(TerrainName terrain);

} // namespace Zarn
