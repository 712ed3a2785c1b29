#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// The evasive aerobatics of a computer pilot: a climb, a double roll to either side, a half
/// loop onto the reverse heading, and the rapid turn-back onto the target.
enum class AIAerobaticType : std::int32_t { top = 0, left = 1, right = 2, back = 3, rapidBack = 4, none = 5 };

/// One aerobatic with its share of the draw (cumulative in the general pilots' list).
struct AIAerobaticCmd {
    AIAerobaticType command = AIAerobaticType::none;
    float prop = 0.0f;

    std::string ToString() const;
};

} // namespace Zarn
