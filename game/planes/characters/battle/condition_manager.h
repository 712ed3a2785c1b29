#pragma once

#include "game/planes/characters/battle/base_plane_char_condition.h"

#include <memory>
#include <string_view>

namespace Zarn::PlaneChar {

/// Maps a character row's condition id to its condition with the table's fixed parameters. The
/// event ids ("T_00", "T_11", "T_12") and unknown ids give none: their characters start only on
/// the battle's events.
class ConditionManager {
public:
    /// `charArea` is the character's value 2, the area of the teammate conditions.
    static std::shared_ptr<BasePlaneCharCondition> GetPlaneCharCondition(std::string_view conId,
                                                                         PlayerPlaneAction* player, float charArea);
};

} // namespace Zarn::PlaneChar
