#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/battle/hud/missile_trace_source.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"

namespace walks {

/// The player of the battle walks: a signed-in player's per-user settings, and the control mode.
class WalkPilot {
public:
    /// Gives the walk a player id, as a login would, and picks the stick (true) or the tilt.
    static void ChooseStick(bool stick);
};

/// A target of the battle walks: a unit that flies straight and level at a fixed speed, as the
/// unit layer runs any unit, standing in for the computer pilots while a walk needs only targets.
class WalkTargetAction : public Zarn::UnitActionBase {
public:
    engine::Vector3 Velocity;

    float GetSpeed() const override;
    /// Full health of this much.
    void SetMaxHP(float hp);

protected:
    void OnFrame() override;
};

/// The walk target's scene side: its object is its root and its model.
class WalkTargetKeeper : public Zarn::UnitHierarchyKeeper {
public:
    void Born(bool isRevive) override;
    void Die() override;
};

/// A missile of the battle walks: it flies along its heading and shows on the missile warning
/// like any missile in flight.
class WalkMissile : public engine::Component, public Zarn::IMissileTraceSource {
public:
    engine::Ref<Zarn::UnitManager> Target;
    engine::Ref<Zarn::UnitManager> Shooter;
    float Speed = 300.0f;

    engine::Transform& TraceTransform() override;
    Zarn::UnitManager* TargetUnitManager() const override;
    Zarn::UnitManager* Attacker() const override;
    std::uint8_t AttackerHashCode() const override;
    std::int16_t FireId() const override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;
};

} // namespace walks
