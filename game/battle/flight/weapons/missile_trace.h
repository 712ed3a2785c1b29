#pragma once

#include "engine/math/vector.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/flight/weapons/local_trace.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/missile_property.h"

#include <cstdint>
#include <memory>

namespace engine {
class ParticleSystem;
}

namespace Zarn {

class IMissileTraceSource;
class MissileChunk;
class MissileModelManager;
class UnitManager;

/// A missile in flight, taken from the missile pool by a launcher and armed with its attacker,
/// its record, an optional target, a start speed and a start turn rate. Its steering flies it;
/// it blows up on the first enemy unit, the ground, the water or a hostile missile it meets,
/// reports the damage of a unit it hits through the message bridge, and trails smoke that stays
/// behind, fading, once it is gone. The attacker and the target may die while it flies: both
/// are held by references that it tests.
class MissileTrace : public engine::Component, public engine::ContactListener {
public:
    /// Where a hit is reported online: 0 always, 1 not on a live remote player, 2 not on the
    /// local player.
    static inline int ApplyDamageWhere = 0;

    MissileTrace();
    /// A copy steers itself: it gets a steering of its own, idle.
    MissileTrace(const MissileTrace& other);
    ~MissileTrace() override;

    engine::Ref<engine::ParticleSystem> FireParticle;
    engine::Ref<MissileModelManager> ModelManager;
    engine::Ref<engine::BoxCollider> MyCollider;

    float FlyTime = 0.0f;
    float LiveTime = 0.0f;
    std::int16_t FireId = 0;
    std::uint8_t AttackerHashCode = 0;
    engine::Ref<UnitManager> Attacker;
    engine::Ref<UnitManager> TargetUnitManager;

    void SetUp(std::int16_t fireId, UnitManager* attackerUnitManager, const Zarn::MissileProperty& missileProperty,
               float startSpeed, engine::Vector3 rotateSpeed, UnitManager* targetUnitManager, bool isLocal);
    /// Another client's copy lost the target: this one drops it without telling anyone.
    void SetTaregtNullFromRemote();
    /// The steering dropped its target.
    void OnTargetDropped(bool needSendMsg);
    /// The damage of a hit, with the critical multiplier of the hit's angle.
    float GetDamage(engine::Vector3 missileForward, engine::Vector3 targetForward, float& critMultiplier) const;
    void Destroy();

    static bool IsIgnoreMissileHitMissile();
    void MissileExplosionLong();
    void MissileExplosionShort(engine::Transform& bindTrans);

    const Zarn::MissileProperty& Property() const { return _missileProperty; }
    const LocalTrace& Steering() const { return *_localTrace; }
    MissileChunk* Chunk() const;
    float TargetInitDistance() const { return _targetInitDiatance; }
    const MissileDamageData& DamageRecord() const { return _damageData; }

    void OnTriggerEnter(engine::SceneCollider& other) override;
    void OnTriggerStay(engine::SceneCollider& other) override;
    void OnTriggerExit(engine::SceneCollider& other) override;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    engine::Ref<MissileChunk> _chunk;
    Zarn::MissileProperty _missileProperty;
    std::unique_ptr<LocalTrace> _localTrace;
    float _targetInitDiatance = 0.0f;
    UnTrackData _unTrackData;
    MissileDamageData _damageData;
    engine::Ref<engine::SceneCollider> _observeMissileCollider;
    /// What the missile warning reads of this missile while it flies.
    std::unique_ptr<IMissileTraceSource> _radarSource;
    bool _onRadar = false;

    void ApplyDamage(UnitManager& hit);
    bool NearHostileMissile(const engine::SceneCollider& other) const;
    void FillUnTrack();
};

} // namespace Zarn
