/*
 * Answers each question by searching a fixed array from the header, so editing the array changes
 * the answer; gear names must match exactly, including case.
 */
#include "game/battle/modes/game_enum_helper.h"

#include <algorithm>

namespace Zarn {

bool GameEnumHelper::IsPvpMode(std::int32_t mode) {
    return std::find(pvpModes.begin(), pvpModes.end(), mode) != pvpModes.end();
}

bool GameEnumHelper::IsMapMode(std::int32_t mode) {
    return std::find(mapModes.begin(), mapModes.end(), mode) != mapModes.end();
}

bool GameEnumHelper::IsGear(std::string_view costType) {
    return std::find(gears.begin(), gears.end(), costType) != gears.end();
}

} // namespace Zarn
