#pragma once

#include <cstdint>

namespace ZarnGUI {

/// The side of a tapped element on which a bubble's body opens; `Auto` picks it from where the
/// element lies on the screen, and `Vertical` picks above or below only, for rows of a list whose
/// neighbours left and right the bubble must not cover.
enum class BubbleDirection : std::int32_t { Left = 0, Bottom = 1, Right = 2, Top = 3, Auto = 4, Vertical = 5 };

} // namespace ZarnGUI
