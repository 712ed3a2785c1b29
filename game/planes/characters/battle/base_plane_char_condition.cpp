/*
 * Runs a condition's own test only after its parent's, so a failing parent leaves this condition's
 * count and plane lists untouched.
 */
#include "game/planes/characters/battle/base_plane_char_condition.h"

#include "game/battle/flight/player_plane_action.h"

namespace Zarn::PlaneChar {

BasePlaneCharCondition::BasePlaneCharCondition(PlayerPlaneAction* player) : player(player) {}

bool BasePlaneCharCondition::MeetConditions() {
    if (ParentCondition && !ParentCondition->MeetConditions())
        return false;
    return MeetTheConditions();
}

} // namespace Zarn::PlaneChar
