#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/ground/ground_unit_properties.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/units/i_npc_action.h"
#include "game/battle/units/unit_action_base.h"

#include <cstdint>
#include <memory>

namespace Zarn {

class AAGunHierarchyKeeper;
class VirtualBarrel;

/// An AA gun: it takes the nearest enemy it can see, turns its barrel onto a lead point and
/// fires bursts as long as its heat budget, with random pauses between. Apart from that it
/// throws harmless tracers at the nearest enemy in display range, so that a defended sky looks
/// busy. The gun never moves.
class AAGunAction : public UnitActionBase, public INpcAction {
public:
    std::shared_ptr<Zarn::AAGunProperty> AAGunProperty;
    Zarn::CannonProperty CannonProperty;
    engine::Ref<VirtualBarrel> VirtualBarrel;
    std::int32_t AIId = 0;

    void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) override;
    void InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) override;
    float GetSpeed() const override { return 0.0f; }
    std::int32_t GetAIId() const override { return AIId; }

    void CannonFire();
    void AimTarget();
    void CheckObstacleBetweenTarget();
    bool HasObstacle(const engine::Transform* targetTrans) const;
    engine::Transform* SearchNearestTarget() const;
    void FireToTarget();
    void TrySpawnFakeBullet();

    bool IsCooling() const { return _isCooling; }
    bool IsAimAtTarget() const { return _aimAtTarget; }
    float CoolingCycle() const { return _coolingCycle; }
    std::int16_t LastCannonFireId() const { return _lastCannonFireId; }

private:
    engine::Ref<AAGunHierarchyKeeper> _keeper;
    bool _aimAtTarget = false;
    float _coolingCycle = 0.0f;
    bool _isCooling = true;
    float _lastFireCannonTime = 0.0f;
    std::int16_t _lastCannonFireId = 0;
    engine::Ref<engine::Transform> _preTarget;
    engine::Vector3 _preTargetPos;
    bool _displayFakeBullet = false;
    float _fakeBulletRange = 0.0f;
    engine::Ref<engine::Transform> _fakeBulletTarget;
    float _nextSpawnFakeBulletTime = 0.0f;
};

} // namespace Zarn
