/*
 * Flies one pooled missile from launch to impact. SetUp overwrites what the last flight left,
 * hands the course to the steering and enables the missile; OnFrame then steers it until its time
 * runs out. The trigger callbacks sort contacts by layer into hostile missile, terrain, water or
 * unit, and a unit hit goes through ApplyDamage to the message bridge. Each ending passes through
 * Destroy, which reports a target still held, releases the smoke and the radar entry, and pools
 * the missile. The enabled flag marks a live flight, and contacts are ignored without it.
 */
#include "game/battle/flight/weapons/missile_trace.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/flight/ai/ai_control.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/weapons/missile_chunk.h"
#include "game/battle/flight/weapons/missile_chunk_pool.h"
#include "game/battle/flight/weapons/missile_com_attr.h"
#include "game/battle/flight/weapons/missile_model_manager.h"
#include "game/battle/flight/weapons/missile_pool.h"
#include "game/battle/hud/missile_radar.h"
#include "game/battle/hud/missile_trace_source.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/unit_property.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_kinds.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/layer_mgr.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <algorithm>

namespace Zarn {

namespace {

// Falls back to the unit's own transform, so callers needn't test the result for null.
engine::Transform* ModelOf(UnitManager& unit) {
    UnitHierarchyKeeper* keeper = unit.Keeper.Get();
    if (keeper != nullptr && keeper->Model)
        return keeper->Model.Get();
    return &unit.GetTransform();
}

// A missing attacker reads as Camp::Null, so two missiles that have both lost theirs count as one
// camp and ignore each other.
Camp CampOf(const UnitManager* unit) {
    return unit != nullptr ? unit->Camp : Camp::Null;
}

// The missile as the missile warning sees it; its target and attacker are read afresh each time,
// so a unit that died meanwhile reads as none.
class TraceSource final : public IMissileTraceSource {
public:
    explicit TraceSource(MissileTrace& trace) : _trace(trace) {}
    engine::Transform& TraceTransform() override { return _trace.GetTransform(); }
    UnitManager* TargetUnitManager() const override { return _trace.TargetUnitManager.Get(); }
    UnitManager* Attacker() const override { return _trace.Attacker.Get(); }
    std::uint8_t AttackerHashCode() const override { return _trace.AttackerHashCode; }
    std::int16_t FireId() const override { return _trace.FireId; }

private:
    MissileTrace& _trace;
};

} // namespace

MissileTrace::MissileTrace()
    : _localTrace(std::make_unique<LocalTrace>(*this)), _radarSource(std::make_unique<TraceSource>(*this)) {}
// The steering and the radar source point back at the missile they were built for, so sharing them
// would steer or report the wrong one. Attacker, target, smoke and radar flag aren't copied: they
// belong to a flight, not to the template.
MissileTrace::MissileTrace(const MissileTrace& other)
    : engine::Component(other), engine::ContactListener(other), FireParticle(other.FireParticle),
      ModelManager(other.ModelManager), MyCollider(other.MyCollider), LiveTime(other.LiveTime),
      _missileProperty(other._missileProperty), _localTrace(std::make_unique<LocalTrace>(*this)),
      _radarSource(std::make_unique<TraceSource>(*this)) {}

// The radar was given a reference to _radarSource, so it must let go before that object is freed
// with the missile.
MissileTrace::~MissileTrace() {
    if (_onRadar && MissileRadar::Exist())
        MissileRadar::Inst()->UnRegisterMissile(*_radarSource);
}

MissileChunk* MissileTrace::Chunk() const {
    return _chunk.Get();
}

bool MissileTrace::IsIgnoreMissileHitMissile() {
    return BattleContext::IsVersusMode();
}

void MissileTrace::SetUp(std::int16_t fireId, UnitManager* attackerUnitManager,
                         const Zarn::MissileProperty& missileProperty, float startSpeed, engine::Vector3 rotateSpeed,
                         UnitManager* targetUnitManager, bool) {
    FireId = fireId;
    Attacker = attackerUnitManager;
    // Kept apart from the reference, so damage and untrack records can still name the attacker
    // after it has died. 0 stands for none.
    AttackerHashCode = attackerUnitManager != nullptr ? attackerUnitManager->HashCode : 0;
    TargetUnitManager = targetUnitManager;
    _observeMissileCollider.Reset();

    if (ModelManager)
        ModelManager->SetMissileModel(missileProperty.WeaponName);
    if (FireParticle)
        FireParticle->Play();

    // The steering is given this member below, not the caller's record, which therefore needn't
    // outlive the call.
    _missileProperty = missileProperty;
    if (!_chunk)
        _chunk = MissileChunkPool::CreatePooled(GetTransform().GetPosition(), engine::Quaternion::Identity());
    if (_chunk)
        _chunk->Init(GetTransform());

    engine::Transform* targetModel = nullptr;
    float interference = 0.0f;
    // Zero also means "no target" in the launch-stage formula below, so a value left from the last
    // flight must not survive.
    _targetInitDiatance = 0.0f;
    if (targetUnitManager != nullptr) {
        targetModel = ModelOf(*targetUnitManager);
        const UnitActionBase* action = targetUnitManager->Action.Get();
        if (action != nullptr && action->UnitProperty)
            interference = action->UnitProperty->InterferMTraceAbility;
        // The target's computer pilot learns it is fired at (its aerobatic state decides whether to
        // dodge); a player's plane has no pilot to tell.
        if (AIControl* pilot = targetUnitManager->GetGameObject().GetComponent<AIControl>())
            pilot->SetBeFiring();
        _targetInitDiatance = (targetModel->GetPosition() - GetTransform().GetPosition()).Magnitude();
    }

    float ability = missileProperty.TraceAbility;
    if (BattleContext::IsVersusMode())
        ability += missileProperty.TraceAbilityAdd;
    // Jamming scales the sum, versus bonus included: 40 with an interference of 0.25 gives 30.
    // From 1 upward the result is 0, never negative.
    ability *= std::max(1.0f - interference, 0.0f);

    float beginRotateTime = 0.0f;
    float downTime = 0.0f;
    // A virtual attacker's missile keeps both times at 0, so it gets neither the drop nor the
    // launch stage.
    if (attackerUnitManager == nullptr || !attackerUnitManager->IsVirtual) {
        // With ParamY 1000, a target 300 units off gives 0.3 seconds, and one 900 off gives 0.9,
        // clamped to 0.5. The test for zero also keeps the division valid.
        beginRotateTime = _targetInitDiatance > 0.0f && missileProperty.ParamY != 0.0f
                              ? (_targetInitDiatance - MissileComAttr::FormulaParamX) / missileProperty.ParamY
                              : MissileComAttr::RotateMaxTime;
        beginRotateTime = std::clamp(beginRotateTime, MissileComAttr::RotateMinTime, MissileComAttr::RotateMaxTime);
        downTime = MissileComAttr::MissileDownTime;
    }

    if (MyCollider) {
        MyCollider->SetTrigger(true);
        MyCollider->SetEnabled(true);
        MyCollider->SetSize(engine::Vector3::One() * missileProperty.ColliderSize);
    }
    FlyTime = 0.0f;
    // Seven seconds is the floor: a record of 5 flies for 7, a record of 10 for 10.
    LiveTime = std::max(7.0f, missileProperty.LiveTime);
    _localTrace->SetUp(_missileProperty, attackerUnitManager, GetTransform(), targetModel, _targetInitDiatance,
                       beginRotateTime, downTime, startSpeed, rotateSpeed, ability);
    // Comes after the steering is armed, because OnFrame uses it from the first enabled frame.
    SetEnabled(true);
    // The flag keeps a missile from being registered twice, and tells Destroy and the destructor
    // whether there is an entry to remove.
    if (!_onRadar && MissileRadar::Exist()) {
        MissileRadar::Inst()->RegisterMissile(*_radarSource);
        _onRadar = true;
    }
    const bool own = attackerUnitManager != nullptr && attackerUnitManager->IsMyself;
    UnitsAudioHelper::PlayClip(own ? "Missile_fire_" + missileProperty.WeaponName : std::string("Missile_fire_enemy"),
                               GetTransform().GetPosition());
}

// Expiry is tested before steering, and a missile that times out goes without an explosion.
// FlyTime grows after the Trace call, so the first frame passes 0.
void MissileTrace::OnFrame() {
    if (FlyTime >= LiveTime) {
        Destroy();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    _localTrace->Trace(FlyTime, dt);
    FlyTime += dt;
}

// Runs for the SetEnabled(false) in Destroy too, so no flame is left burning on a pooled missile;
// SetUp plays it again.
void MissileTrace::OnDisabled() {
    if (FireParticle) {
        FireParticle->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    }
}

void MissileTrace::FillUnTrack() {
    _unTrackData.FireId = FireId;
    _unTrackData.AttackerHashCode = AttackerHashCode;
}

void MissileTrace::OnTargetDropped(bool needSendMsg) {
    // Once the reference is empty a repeated call does nothing, so a lost target isn't announced
    // twice.
    if (!TargetUnitManager)
        return;
    if (needSendMsg) {
        FillUnTrack();
        Game::Container().MsgBridge().SetMissileTargetNull(_unTrackData);
    }
    TargetUnitManager.Reset();
}

void MissileTrace::SetTaregtNullFromRemote() {
    // Goes through the steering rather than just clearing the reference, so the pursuit ends as
    // well. False keeps the news from being sent back out.
    _localTrace->SetTargetNull(false);
}

void MissileTrace::Destroy() {
    // A target dropped earlier has already emptied the reference, so this message is sent only for
    // a missile that still had one.
    if (TargetUnitManager) {
        FillUnTrack();
        Game::Container().MsgBridge().SetHavTargetMissileOnDestroy(_unTrackData);
        TargetUnitManager.Reset();
    }
    SetEnabled(false);
    // The smoke drifts at the record's speed, not at the steering's current one. It must be
    // released before the missile is pooled, since it is still the missile's child.
    if (MissileChunk* chunk = _chunk.Get())
        chunk->DelayDestroy(_missileProperty.Speed);
    // The trail now finds its own way back to its pool; with the reference cleared, the next SetUp
    // takes another one.
    _chunk.Reset();
    _observeMissileCollider.Reset();
    if (_onRadar && MissileRadar::Exist())
        MissileRadar::Inst()->UnRegisterMissile(*_radarSource);
    _onRadar = false;
    MissilePool::DestroyPooled(*this);
}

void MissileTrace::MissileExplosionLong() {
    ExplosionManager::MissileExplosionLong(GetTransform().GetPosition());
}

void MissileTrace::MissileExplosionShort(engine::Transform& bindTrans) {
    ExplosionManager::MissileExplosionShort(bindTrans);
}

// Compares squares, which spares a root. An offset of (12, 0, 16) gives 144 + 256 = 400 and still
// counts as near.
bool MissileTrace::NearHostileMissile(const engine::SceneCollider& other) const {
    return (other.GetTransform().GetPosition() - GetTransform().GetPosition()).SqrMagnitude() <=
           MissileComAttr::M2MTriggerSqrDis;
}

void MissileTrace::OnTriggerEnter(engine::SceneCollider& other) {
    // Destroy disables the missile, so further contacts that arrive in the same step can't make it
    // hit twice.
    if (BattleContext::IsGameClosed() || !IsEnabled())
        return;
    const int layer = other.GetGameObject().GetLayer();
    engine::GameObject& root = other.GetTransform().GetRoot().GetGameObject();
    const engine::Vector3 position = GetTransform().GetPosition();
    if (layer == LayerMgr::Layer_Weapon()) {
        if (IsIgnoreMissileHitMissile())
            return;
        const MissileTrace* hostile = root.GetComponent<MissileTrace>();
        if (hostile == nullptr || hostile == this || CampOf(hostile->Attacker.Get()) == CampOf(Attacker.Get()))
            return;
        // Of instance ids 10 and 12, it is missile 12 that shows the explosion in its handler, as
        // 10 is the lower.
        if (NearHostileMissile(other)) {
            // Each of the two handles its own contact: the one made earlier shows the explosion.
            if (hostile->GetGameObject().GetInstanceId() < GetGameObject().GetInstanceId())
                MissileExplosionLong();
            Destroy();
        } else {
            // The colliders touch while the centres are still over 20 units apart. OnTriggerStay
            // keeps measuring this one; a later distant missile takes its place.
            _observeMissileCollider = other;
        }
        return;
    }
    if (layer == LayerMgr::Layer_Terrain()) {
        ExplosionManager::MissileToTerrainExplosion(position);
        Destroy();
        return;
    }
    if (layer == LayerMgr::Layer_Water()) {
        ExplosionManager::MissileToWaterExplosion(position);
        Destroy();
        return;
    }
    // Looked up on the root, as the collider touched may sit on a child. Objects without a unit,
    // and units of the attacker's camp, are flown through.
    UnitManager* unit = root.GetComponent<UnitManager>();
    if (unit == nullptr || unit->Camp == CampOf(Attacker.Get()))
        return;
    if (unit->IsMyself || BattleContext::IsLocaPlayer(unit->HashCode))
        MissileExplosionShort(*ModelOf(*unit));
    else
        MissileExplosionLong();
    // Must come before Destroy: the damage record reads the missile's direction, attacker and
    // collider, which belong to this flight.
    ApplyDamage(*unit);
    Destroy();
}

void MissileTrace::OnTriggerStay(engine::SceneCollider& other) {
    if (!IsEnabled() || _observeMissileCollider.Get() != &other || IsIgnoreMissileHitMissile())
        return;
    if (NearHostileMissile(other)) {
        MissileExplosionLong();
        Destroy();
    }
}

void MissileTrace::OnTriggerExit(engine::SceneCollider& other) {
    if (_observeMissileCollider.Get() == &other)
        _observeMissileCollider.Reset();
}

// Works out the damage as base times critical, plus the flat bonuses. It may draw a random number,
// so two calls for the same hit can differ.
float MissileTrace::GetDamage(engine::Vector3 missileForward, engine::Vector3 targetForward,
                              float& critMultiplier) const {
    critMultiplier = 1.0f;
    float damage = _missileProperty.Damage;
    const float x2 = _missileProperty.X2DamageProbability;
    const float critDistance = std::min(SupplementPropertyData::CritBasicDis + x2 * SupplementPropertyData::CritAddDis,
                                        SupplementPropertyData::CritMaxDis);
    // Measured at launch, not at impact: a missile fired from too far never gets a critical,
    // however it strikes.
    if (_targetInitDiatance < critDistance) {
        const float critAngle = x2 * 0.9f * 100.0f;
        // The target's direction is reversed, so head-on is 0 degrees and a hit from behind is
        // 180. With x2 at 0.5 the limit is 45: an angle of 20 doubles the damage, 40 gives 1.5
        // times, and 50 leaves it as it is.
        const float g = engine::Vector3::Angle(missileForward, -targetForward);
        if (g <= critAngle) {
            critMultiplier = g <= critAngle / 2.0f ? 2.0f : 1.5f;
            damage *= critMultiplier;
        }
    }
    // Added after the critical, so it isn't multiplied.
    if (_missileProperty.ElecDamage > 0.0f && engine::Random::Shared().Value() < _missileProperty.ElecDamageProb)
        damage += _missileProperty.ElecDamage;
    const UnitManager* attacker = Attacker.Get();
    const UnitActionBase* action = attacker != nullptr ? attacker->Action.Get() : nullptr;
    // Takes its share of the base damage, not of the critical one: base 100, doubled to 200, with
    // a factor of 0.2 ends at 220.
    if (action != nullptr && action->UnitProperty && action->IsSpecialAttrActive(PlaneAttrType::HightEnergy_Atk))
        damage += _missileProperty.Damage * action->UnitProperty->HightEnergy_Atk;
    return damage;
}

void MissileTrace::ApplyDamage(UnitManager& hit) {
    if (BattleContext::IsOnlineGame()) {
        // PENDING(battle/net): with 1, a remote player's hit is reported only while its agent is inactive
        if (ApplyDamageWhere == 1 && hit.UnitType == UnitType::RemotePlayerPlane)
            return;
        if (ApplyDamageWhere == 2 && hit.UnitType == UnitType::PlayerPlane)
            return;
    }
    // Null unless a ground shooter that still exists hit a player's plane; the flag steps below
    // are then skipped.
    auto* player =
        Attacker && Attacker->IsGroundShooter() ? dynamic_cast<PlayerPlaneAction*>(hit.Action.Get()) : nullptr;
    if (player != nullptr) {
        // The plane's values are recalculated with the flag set, and again once it is cleared, so
        // it covers just this report. A return added in between would leave it set.
        player->CurDamagedByGroundOrSea = true;
        player->UpdatePlaneChars();
    }

    engine::Transform* model = ModelOf(hit);
    float crit = 1.0f;
    _damageData.HashCode = hit.HashCode;
    _damageData.AttackerHashCode = AttackerHashCode;
    _damageData.Damage = GetDamage(GetTransform().Forward(), model->Forward(), crit);
    _damageData.CritMultiplier = crit;
    _damageData.ClientTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
    _damageData.TargetInitDiatance = _targetInitDiatance;
    _damageData.MissileForward = GetTransform().Forward();
    _damageData.TargetForward = model->Forward();
    _damageData.FireId = FireId;
    // SetUp makes the box a cube, so x stands for all three sides.
    _damageData.WeaponColliderSize = MyCollider ? MyCollider->Size().x : _missileProperty.ColliderSize;
    // The life the missile hit: the room counts a hit only on the life it names.
    _damageData.DieCount = hit.Action ? hit.Action->DieCount : 0;
    Game::Container().MsgBridge().ApplyDamage(_damageData);
    if (player != nullptr) {
        player->CurDamagedByGroundOrSea = false;
        player->UpdatePlaneChars();
    }
}

} // namespace Zarn
