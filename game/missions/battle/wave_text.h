#pragma once

#include "game/battle/modes/ai_wave.h"

#include <string_view>

namespace Zarn {

/// The wave texts of the activity tables: "3x2,5,7x1" is two units of level 3, one of level 5 and
/// one of level 7 (an entry without its "x" part is one unit). A part that is not an integer
/// throws `engine::FormatError`, which fails the table's load.
AiWave ParseWaveText(std::string_view text);

} // namespace Zarn
