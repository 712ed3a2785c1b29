#pragma once

#include "engine/physics/scene_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/damage_data.h"

#include <cstdint>

namespace Zarn {

class PlaneActionBase;
class UnitManager;

/// One cannon shot in flight: a pooled object that flies straight along its own forward axis
/// for the cannon's range and reports the first enemy it touches. Only the shooter's own client
/// arms its hit box, so each hit is found and reported once. Its box is a trigger that the
/// physics sweeps along the way it flew each frame, so a shot covering 30 units a frame still
/// meets a plane in between.
class BulletMove : public engine::Component, public engine::ContactListener {
public:
    BulletMove();

    void InitBullet(PlaneActionBase& attacker, const Zarn::CannonProperty& cannonProperty, std::int16_t fireId,
                    bool isLocal);

    engine::Ref<engine::BoxCollider> MyCollider;
    float FlyTime() const { return _flyTime; }
    const CannonDamageData& DamageRecord() const { return _damageData; }

    /// The damage of one hit: the cannon's, maybe a piercing extra, and the attacker's
    /// high-energy bonus.
    float GetDamage() const;

    void OnTriggerEnter(engine::SceneCollider& other) override;

protected:
    void OnFrame() override;

private:
    float _flyTime = 0.0f;
    Zarn::CannonProperty _cannonProperty;
    std::int16_t _fireId = 0;
    engine::Ref<PlaneActionBase> _attacker;
    CannonDamageData _damageData;

    void Destroy();
    void ApplyDamage(UnitManager& target);
};

} // namespace Zarn
