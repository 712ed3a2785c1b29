#include "game/battle/flight/plane_action_base.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/battle/flight/weapons/bullet_pool.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/units/special_attributes.h"

namespace Zarn {

namespace {

// Energy and armour thresholds of the attributes that switch on and off with them.

template <typename T>
std::shared_ptr<T> Record(const engine::ByteDict& parameters, std::uint8_t key) {
    const engine::Value* value = parameters.Find(key);
    return value != nullptr ? value->AsObject<T>() : nullptr;
}

} // namespace

bool PlaneActionBase::IsOnlineBattle() const {
    return GameModeHelper::IsOnlineMode(GameMode);
}

void PlaneActionBase::InitUnitAction(const engine::ByteDict& parameters) {
    if (const engine::Value* hash = parameters.Find(CloudMsgKey::HashCode))
        HashCode = hash->ToUInt8();
    if (const engine::Value* camp = parameters.Find(CloudMsgKey::Camp))
        Camp = static_cast<Zarn::Camp>(camp->ToUInt8());
    if (auto property = Record<Zarn::PlaneProperty>(parameters, CloudMsgKey::UnitProperty))
        PlaneProperty = *property;
    if (auto cannon = Record<Zarn::CannonProperty>(parameters, CloudMsgKey::CannonProperty))
        CannonProperty = *cannon;
    if (auto missile = Record<Zarn::MissileProperty>(parameters, CloudMsgKey::MissileProperty))
        MissileProperty = *missile;
    if (const engine::Value* code = parameters.Find(CloudMsgKey::UnitCode))
        PlaneCode = code->ToString();
    const engine::Value* cannonFireId = parameters.Find(CloudMsgKey::CannonFireId);
    LastCannonFireId = cannonFireId != nullptr ? cannonFireId->ToInt16() : 0;
    const engine::Value* missileFireId = parameters.Find(CloudMsgKey::MissileFireId);
    LastMissileFireId = missileFireId != nullptr ? missileFireId->ToInt16() : 0;
    Cannon = CannonProperty.WeaponName;
    Missile = MissileProperty.WeaponName;
    NowSpeed = PlaneProperty.NormalSpeed;
    // PENDING(battle/units): the plane characters of an online battle from PlayerPlaneChar
}

void PlaneActionBase::UpdateUnitAction(const engine::ByteDict* parameters) {
    if (parameters == nullptr)
        return;
    if (auto property = Record<Zarn::PlaneProperty>(*parameters, CloudMsgKey::UnitProperty))
        UpdateUnitProperty(*property);
    if (auto missile = Record<Zarn::MissileProperty>(*parameters, CloudMsgKey::MissileProperty))
        UpdateMissileProperty(*missile);
    if (auto cannon = Record<Zarn::CannonProperty>(*parameters, CloudMsgKey::CannonProperty))
        UpdateCannonProperty(*cannon);
}

void PlaneActionBase::ApplyDamage(std::uint8_t, float damage, DamageSource) {
    if (HP <= 0.0f)
        return;
    // PENDING(battle/units): the battle event log records damage dealt by the local player
    HP -= damage;
}

void PlaneActionBase::TakeDamage(const DamageData& record) {
    // PENDING(battle/net): the message bridge applies the record; online it raises the damage event
    if (!IsAlive())
        return;
    ApplyDamage(record.AttackerHashCode, record.Damage, static_cast<DamageSource>(record.DamageSource));
    if (!IsAlive())
        Die();
}

void PlaneActionBase::Die() {
    // PENDING(battle/units): the unit layer's death messages and the registry
}

bool PlaneActionBase::IsAlive() const {
    return GetGameObject().IsActiveInHierarchy() && HP > 0.0f;
}

float PlaneActionBase::GetHpProgress() const {
    return PlaneProperty.OriginalHP > 0.0f ? engine::Mathf::Clamp01(HP / PlaneProperty.OriginalHP) : 0.0f;
}

bool PlaneActionBase::IsSpecialAttrActive(PlaneAttrType attribute) const {
    return Zarn::IsSpecialAttrActive(attribute, GetEnergyProgress(), GetHpProgress());
}

void PlaneActionBase::CannonFire_Base(PlaneActionBase& attacker, const Zarn::CannonProperty& cannonProperty,
                                      engine::Vector3 position, engine::Quaternion rotation, std::int16_t fireId,
                                      bool isLocal) {
    const engine::Quaternion spread = engine::Quaternion::Euler(engine::Random::Shared().InsideUnitSphere());
    BulletMove* bullet = BulletPool::CreatePooled(position, rotation * spread);
    if (bullet == nullptr)
        return;
    bullet->InitBullet(attacker, cannonProperty, fireId, isLocal);
}

} // namespace Zarn
