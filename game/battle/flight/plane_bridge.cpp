/*
 * Answers the manoeuvre and boost questions by asking the player's actor, looked up once at
 * construction.
 */
#include "game/battle/flight/plane_bridge.h"

#include "game/battle/flight/player_plane_action.h"

namespace Zarn {

LocalPlayerBridge::LocalPlayerBridge(Unit& unit, UnitHierarchyKeeper& keeper) : PlaneBridge(unit, keeper) {
    // The cast gives null for any other kind of action, and both flags then read false.
    _action = dynamic_cast<PlayerPlaneAction*>(Action.Get());
}

bool LocalPlayerBridge::IsAerobatic() const {
    return _action && _action->IsAerobatic();
}

bool LocalPlayerBridge::IsSpeedUp() const {
    return _action && _action->IsSpeedUp();
}

} // namespace Zarn
