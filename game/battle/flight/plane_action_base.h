#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/vector.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/battle/units/unit_action_base.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/characters/battle/plane_char_property.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// What every plane of a battle shares, whoever flies it: on top of the unit's identity, hit
/// points and lives, its attribute record, its cannon and missile records, its code and weapon
/// names, taken from the unit data the room delivers and kept current as new data arrives; and
/// the cannon shot that every shooter fires.
///
/// Its plane characters: online the room works them out for every plane and sends the list with
/// the unit; offline the local player's plane runs its own.
///
/// The unit layer's `UnitProperty` always points at this plane's own `PlaneProperty`, so the
/// hit-point share and the special attributes read the record that flight and weapons change.
class PlaneActionBase : public UnitActionBase {
public:
    void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) override;
    /// New unit data: each record present replaces the current one.
    void UpdateUnitAction(const engine::ByteDict& parameters) override;
    void InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> record) override;
    void UpdateUnitProperty(std::shared_ptr<Zarn::UnitProperty> record) override;
    /// A plane nobody flies here keeps its cruise speed; the flown ones answer from their controls.
    float GetSpeed() const override { return NowSpeed; }
    virtual void UpdateMissileProperty(const MissileProperty& record) { MissileProperty = record; }
    virtual void UpdateCannonProperty(const CannonProperty& record) { CannonProperty = record; }

    /// One cannon shot: the rotation spread by up to about a degree per axis, a pooled bullet
    /// armed with the cannon record and the fire id. Local shots are the only ones that hit.
    static void CannonFire_Base(UnitActionBase& attacker, const Zarn::CannonProperty& cannonProperty,
                                engine::Vector3 position, engine::Quaternion rotation, std::int16_t fireId,
                                bool isLocal);

    /// Takes the list of active characters; the local player's plane shows it on the HUD.
    void LoadPlaneChars(const std::vector<engine::Value>& list);
    /// An online battle's characters, as the room sends them with the unit.
    void LoadServerPlaneChars(const engine::ByteDict& parameters);

    Zarn::PlaneProperty PlaneProperty;
    Zarn::CannonProperty CannonProperty;
    Zarn::MissileProperty MissileProperty;
    std::string PlaneCode;
    std::string Missile;
    std::string Cannon;
    float NowSpeed = 0.0f;
    std::int16_t LastCannonFireId = 0;
    std::int16_t LastMissileFireId = 0;
    Zarn::PlaneCharProperty PlaneCharProperty;

    /// The battle's game mode, taken from the room at initialisation; online battles skip what
    /// only offline battles do.
    std::int32_t GameMode = 0;
    bool IsOnlineBattle() const;

private:
    void TakePlaneRecord(const std::shared_ptr<Zarn::UnitProperty>& record);
};

} // namespace Zarn
