#pragma once

#include <array>
#include <cstddef>

namespace Zarn {

/// The call-signs computer pilots fly under in the online rooms. The room numbers the computers
/// it seats, the red side's first, and the n-th takes the n-th call-sign; the match page names
/// them by the same count before the battle loads.
inline constexpr std::array<const char*, 8> kComputerCallSigns = {"Flint",   "Vandal", "Kilo",   "Raven",
                                                                  "Hatchet", "Condor", "Osprey", "Merlin"};

inline const char* ComputerCallSign(std::size_t index) {
    return kComputerCallSigns[index % kComputerCallSigns.size()];
}

} // namespace Zarn
