#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Zarn {

/// Three fixed lists that battle and map code ask about: the player-battle modes, the campaign
/// map's modes and the twelve gear resources.
class GameEnumHelper {
public:
    static constexpr std::array<std::int32_t, 3> pvpModes{1, 2, 3};
    static constexpr std::array<std::int32_t, 9> mapModes{301, 302, 303, 304, 305, 306, 307, 308, 309};
    static constexpr std::array<std::string_view, 12> gears{"A1", "A2", "A3", "B1", "B2", "B3",
                                                            "C1", "C2", "C3", "D1", "D2", "D3"};

    static bool IsPvpMode(std::int32_t mode);
    static bool IsMapMode(std::int32_t mode);
    static bool IsGear(std::string_view costType);
};

} // namespace Zarn
