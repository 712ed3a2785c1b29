#pragma once

#include "engine/scene/ref.h"
#include "game/battle/units/unit_bridge.h"

namespace Zarn {

class PlayerPlaneAction;

/// The room's side of a plane's scene object: what every unit bridge carries, and whether the
/// plane is in a manoeuvre or boosting, which the state it sends to the room includes. Planes
/// of other players and of computer pilots are never either as far as this client knows.
class PlaneBridge : public UnitBridge {
public:
    PlaneBridge(Unit& unit, UnitHierarchyKeeper& keeper) : UnitBridge(unit, keeper) {}

    virtual bool IsAerobatic() const { return false; }
    virtual bool IsSpeedUp() const { return false; }
};

/// The local player's plane bridge: the manoeuvre and boost flags come from the player's actor.
class LocalPlayerBridge : public PlaneBridge {
public:
    LocalPlayerBridge(Unit& unit, UnitHierarchyKeeper& keeper);

    bool IsAerobatic() const override;
    bool IsSpeedUp() const override;

private:
    engine::Ref<PlayerPlaneAction> _action;
};

} // namespace Zarn
