#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/ground/ground_unit_properties.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/units/i_npc_action.h"
#include "game/battle/units/unit_action_base.h"

#include <cstdint>
#include <memory>

namespace Zarn {

class AAMissileHierarchyKeeper;
class VirtualBarrel;

/// An AA missile site: it takes the nearest enemy it can see, turns its launcher toward it and
/// launches a guided missile whenever its reload time has passed and the target is within lock
/// range. Each missile leaves 10 to 14 degrees off the line of sight, in a random direction, so
/// that a salvo fans out before the guidance pulls it in.
class AAMissileAction : public UnitActionBase, public INpcAction {
public:
    static constexpr int kMinFanDegrees = 10;
    static constexpr int kMaxFanDegrees = 14;

    engine::Ref<Zarn::VirtualBarrel> VirtualBarrel;
    std::int32_t AIId = 0;

    void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) override;
    void InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) override;
    float GetSpeed() const override { return 0.0f; }
    std::int32_t GetAIId() const override { return AIId; }

    void MissileFire();
    void CheckObstacleBetweenTarget();
    bool HasObstacle(const engine::Transform* targetTrans) const;
    void AimTarget();
    void SearchTarget();
    void FireToTarget();
    bool IsTargetInMissileRange() const;

    const Zarn::MissileProperty& MissileProperty() const { return _missileProperty; }
    float CoolingCycle() const { return _coolingCycle; }
    std::int16_t LastMissileFireId() const { return _lastMissileFireId; }

private:
    engine::Vector3 MuzzlePosition() const;

    engine::Ref<AAMissileHierarchyKeeper> _keeper;
    std::shared_ptr<Zarn::AAMissileProperty> _aaMissileProperty;
    Zarn::MissileProperty _missileProperty;
    float _coolingCycle = 0.0f;
    float _lastFireMissileTime = 0.0f;
    std::int16_t _lastMissileFireId = 0;
};

} // namespace Zarn
