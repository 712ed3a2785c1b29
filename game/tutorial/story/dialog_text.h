#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// One line of a story dialog, already in the player's language, and the side that speaks it.
struct DialogText {
    static constexpr std::int32_t kLeft = 0;

    std::string text;
    /// 0 the left figure; any other value the right one.
    std::int32_t flag = kLeft;

    DialogText() = default;
    DialogText(std::string lineText, std::int32_t side) : text(std::move(lineText)), flag(side) {}
    bool IsLeft() const { return flag == kLeft; }
    std::string ToString() const;
};

/// The figures that stand beside a story dialog.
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
