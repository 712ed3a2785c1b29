#pragma once

#include <cstdint>

namespace Zarn {

/// The figures that the story dialog shows beside its text.
enum class FigureTextureEnum : std::int32_t {
    None = 0,
    Teammate_Female = 1,
    Boss = 2,
    Boss_Common = 3,
    Boss_Rare = 4,
    Boss_Epic = 5,
    ColSato = 6,
    ColSatoSmall = 7,
    LtGenVictor = 8,
    LtGenVictorSmall = 9,
    Infinite = 10,
    InfiniteSmall = 11,
};

} // namespace Zarn
