#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/battle/modes/camp.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <cstdint>
#include <string>

namespace Zarn {

struct DamageData;

/// What every plane of a battle shares, whoever flies it: its attribute record, its cannon and
/// missile records, its code and weapon names, taken from the unit data the room delivers and kept
/// current as new data arrives; its hit points; and the cannon shot that every shooter fires.
///
/// PENDING(battle/units): derive from the unit actor base and take hash code, camp and HP from it
class PlaneActionBase : public engine::Component {
public:
    /// Reads the plane from its unit data (byte keys of the battle protocol).
    virtual void InitUnitAction(const engine::ByteDict& parameters);
    /// New unit data: each record present replaces the current one.
    virtual void UpdateUnitAction(const engine::ByteDict* parameters);
    virtual void ApplyDamage(std::uint8_t attackActorNr, float damage, DamageSource damageSource);
    virtual void InitUnitProperty(const PlaneProperty& record) { PlaneProperty = record; }
    virtual void UpdateUnitProperty(const PlaneProperty& record) { PlaneProperty = record; }
    virtual float GetEnergyProgress() const { return 0.0f; }
    virtual float GetSpeed() const = 0;
    virtual bool IsSpeedUp() const { return false; }
    virtual void Die();
    virtual void UpdateMissileProperty(const MissileProperty& record) { MissileProperty = record; }
    virtual void UpdateCannonProperty(const CannonProperty& record) { CannonProperty = record; }

    /// A hit reported against this plane, as the battle applies it offline: the damage lands
    /// while the plane is alive, and a plane it kills dies.
    void TakeDamage(const DamageData& record);
    bool IsAlive() const;
    float GetHpProgress() const;
    /// Whether an attribute that depends on energy or armour is in force now.
    bool IsSpecialAttrActive(PlaneAttrType attribute) const;

    /// One cannon shot: the rotation spread by up to about a degree per axis, a pooled bullet
    /// armed with the cannon record and the fire id. Local shots are the only ones that hit.
    static void CannonFire_Base(PlaneActionBase& attacker, const Zarn::CannonProperty& cannonProperty,
                                engine::Vector3 position, engine::Quaternion rotation, std::int16_t fireId,
                                bool isLocal);

    Zarn::PlaneProperty PlaneProperty;
    Zarn::CannonProperty CannonProperty;
    Zarn::MissileProperty MissileProperty;
    std::string PlaneCode;
    std::string Missile;
    std::string Cannon;
    float NowSpeed = 0.0f;
    std::int16_t LastCannonFireId = 0;
    std::int16_t LastMissileFireId = 0;

    float HP = 0.0f;
    std::uint8_t HashCode = 0;
    Zarn::Camp Camp = Zarn::Camp::Null;
    /// The battle's game mode; online battles skip what only offline battles do.
    std::int32_t GameMode = 0;
    bool IsOnlineBattle() const;
    /// The plane the local player flies.
    virtual bool IsLocalPlayer() const { return false; }
};

} // namespace Zarn
