/*
 * Flies a pooled cannon shot for a limited time and reports the damage when its trigger meets an
 * enemy. InitBullet has to run on every reuse, since it restores the timer, the hit box and the
 * enabled flag. Running out of range and hitting something both end in Destroy, which hands the
 * object back to the pool.
 */
#include "game/battle/flight/weapons/bullet_move.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/tracer_field.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/flight/plane_action_base.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/weapons/bullet_pool.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/layer_mgr.h"

namespace Zarn {

BulletMove::BulletMove() {
    // Set once for the object's whole life; ApplyDamage fills in the per-hit fields and leaves
    // this one alone.
    _damageData.DamageSource = static_cast<std::uint8_t>(DamageSource::Cannon);
}

void BulletMove::InitBullet(UnitActionBase& attacker, const Zarn::CannonProperty& cannonProperty, std::int16_t fireId,
                            bool isLocal) {
    _cannonProperty = cannonProperty;
    _attacker = attacker;
    _fireId = fireId;
    if (MyCollider) {
        // Written both ways, because a reused bullet may still carry the setting of its last shot.
        MyCollider->SetEnabled(isLocal);
        MyCollider->SetSize(engine::Vector3::One() * cannonProperty.ColliderSize);
    }
    // Range is kept as time: 1800 units at 900 per second gives 2 seconds. A speed of zero gives
    // no flight time, so the shot ends on its first frame instead of dividing by zero.
    _flyTime = cannonProperty.Speed > 0.0f ? cannonProperty.Distance / cannonProperty.Speed : 0.0f;
    SetEnabled(true);
    TracerField::Add(*this);
}

void BulletMove::OnFrame() {
    // Tested before the move, so the last step is flown in full and the shot returns to the pool
    // on the following frame.
    if (_flyTime <= 0.0f) {
        Destroy();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    GetTransform().Translate(engine::Vector3::Forward() * (_cannonProperty.Speed * dt));
    _flyTime -= dt;
}

void BulletMove::Destroy() {
    // Once disabled, OnTriggerEnter ignores further contacts, so one shot cannot score twice.
    SetEnabled(false);
    TracerField::Remove(*this);
    BulletPool::DestroyPooled(*this);
}

float BulletMove::GetDamage() const {
    float damage = _cannonProperty.Damage;
    // Rolled afresh on every call, so two calls for the same hit may differ. The high-energy bonus
    // is taken from the base damage alone: 100 base, 30 piercing and a 0.2 bonus give 100 + 30 +
    // 20 = 150.
    if (_cannonProperty.PierceDamage > 0.0f && engine::Random::Shared().Value() < _cannonProperty.PierceDamageProb)
        damage += _cannonProperty.PierceDamage;
    // Ground guns have no plane attributes; only a plane's high-energy attack adds here.
    if (auto* attacker = dynamic_cast<PlaneActionBase*>(_attacker.Get());
        attacker != nullptr && attacker->IsSpecialAttrActive(PlaneAttrType::HightEnergy_Atk))
        damage += _cannonProperty.Damage * attacker->PlaneProperty.HightEnergy_Atk;
    return damage;
}

void BulletMove::OnTriggerEnter(engine::SceneCollider& other) {
    if (BattleManager::IsGameOver() || !IsEnabled())
        return;
    engine::GameObject& otherRoot = other.GetTransform().GetRoot().GetGameObject();
    UnitActionBase* attacker = _attacker.Get();
    // Roots are compared so that every collider under the shooter's own root is passed through.
    if (attacker != nullptr && &otherRoot == &attacker->GetTransform().GetRoot().GetGameObject())
        return;
    const int layer = other.GetGameObject().GetLayer();
    // Shots fly on through other weapons instead of ending there.
    if (layer == LayerMgr::Layer_Weapon())
        return;
    if (layer == LayerMgr::Layer_Water() || layer == LayerMgr::Layer_Terrain()) {
        if (layer == LayerMgr::Layer_Water())
            ExplosionManager::CannonToWaterExplosion(GetTransform().GetPosition());
        else
            ExplosionManager::CannonToTerrainExplosion(GetTransform().GetPosition());
        Destroy();
        return;
    }
    UnitManager* target = otherRoot.GetComponent<UnitManager>();
    // When the shooter no longer exists there is no camp to compare, and any unit counts as an
    // enemy.
    if (target != nullptr && (attacker == nullptr || target->Camp != attacker->Camp)) {
        ApplyDamage(*target);
        if (!target->IsMyself)
            ExplosionManager::CannonExplosion(GetTransform().GetPosition(), GetTransform().GetRotation());
    }
    // Friendly units and objects without a UnitManager also stop the shot, but take no damage from
    // it.
    Destroy();
}

void BulletMove::ApplyDamage(UnitManager& target) {
    // A shell from a ground gun tells the player's characters that this hit came from the ground.
    UnitManager* shooter = _attacker ? _attacker->Manager.Get() : nullptr;
    auto* player = shooter != nullptr && shooter->IsGroundShooter()
                       ? dynamic_cast<PlayerPlaneAction*>(target.Action.Get())
                       : nullptr;
    // The flag is up only around the bridge call below, and UpdatePlaneChars runs after each
    // change of it.
    if (player != nullptr) {
        player->CurDamagedByGroundOrSea = true;
        player->UpdatePlaneChars();
    }
    _damageData.Damage = GetDamage();
    _damageData.HashCode = target.HashCode;
    _damageData.AttackerHashCode = _attacker ? _attacker->HashCode : 0;
    // One side is enough, because InitBullet makes the box a cube.
    _damageData.WeaponColliderSize = MyCollider ? MyCollider->Size().x : _cannonProperty.ColliderSize;
    _damageData.ClientTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
    _damageData.FireId = _fireId;
    // The life the shell hit: the room counts a hit only on the life it names.
    _damageData.DieCount = target.Action ? target.Action->DieCount : 0;
    Game::Container().MsgBridge().ApplyDamage(_damageData);
    if (player != nullptr) {
        player->CurDamagedByGroundOrSea = false;
        player->UpdatePlaneChars();
    }
}

} // namespace Zarn
