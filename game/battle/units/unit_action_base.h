#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/modes/camp.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/units/unit_kinds.h"
#include "game/battle/units/unit_manager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

class MissileTrace;
class UnitHierarchyKeeper;
class UnitManager;
struct MissileProperty;
struct UnitProperty;
enum class PlaneAttrType : std::int32_t;

/// The behaviour of a battle unit: its hit points and lives, how damage lands on it, its speed
/// and energy, and what it announces when it is born and when it dies. The behaviours of the
/// player's plane, the computer planes, the mirrored planes of other players and the ground
/// units derive from it; this base fixes the order those rely on.
class UnitActionBase : public engine::Component {
public:
    static constexpr const char* kPlayerInit = "PlayerInit";
    static constexpr const char* kAIUnitInit = "AIUnitInit";
    static constexpr const char* kAIDestroyByMission = "AIDestroyByMission";
    static constexpr const char* kAIDestroy = "AIDestroy";
    static constexpr const char* kPlayerDestroy = "PlayerDestroy";
    static constexpr const char* kToggleHUD = "ToggleHUD";

    engine::Ref<UnitManager> Manager;
    std::shared_ptr<Zarn::UnitProperty> UnitProperty;
    Zarn::Camp Camp = Zarn::Camp::Null;
    Zarn::SpecificType SpecificType = Zarn::SpecificType::Planes;
    std::string UnitAlias;
    /// The unit's current target; dropped when the unit dies.
    engine::Ref<engine::Transform> target;
    std::uint8_t LifeCount = 0;
    float HP = 0.0f;
    std::uint8_t HashCode = 0;
    engine::Ref<UnitHierarchyKeeper> Keeper;
    std::uint8_t DieCount = 0;

    Zarn::UnitType GetUnitType() const { return _unitType; }

    virtual void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager);
    virtual void UpdateUnitAction(const engine::ByteDict&) {}
    /// `attackActorNr` is the attacker's hash code. HP may go below 0; the caller decides death.
    virtual void ApplyDamage(std::uint8_t attackActorNr, float damage, DamageSource damageSource);
    virtual void UpdateUnitData(const engine::ByteDict& data);
    virtual void InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty);
    virtual void UpdateUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) {
        UnitProperty = std::move(unitProperty);
    }
    virtual float GetEnergyProgress() const { return 1.0f; }
    virtual float GetSpeed() const = 0;
    virtual bool IsSpeedUp() const { return false; }
    virtual void Born();
    virtual void Revive();
    virtual void Die();

    /// Alive while its object is active and it has hit points left.
    bool IsAlive() const;
    /// HP over the maximum, within 0 to 1.
    float GetHpProgress() const;
    /// Whether an attribute that applies only at high or low energy or armour applies now.
    bool IsSpecialAttrActive(PlaneAttrType attrType) const;

    /// A missile launch of any unit: a pooled missile at the place, armed with the rest; null
    /// when the missile pool cannot be reached and the launch is lost.
    static MissileTrace* MissileFire_Base(std::int16_t fireId, UnitManager* attacker,
                                          const Zarn::MissileProperty& missileProperty, engine::Vector3 position,
                                          engine::Quaternion rotation, float startSpeed, engine::Vector3 rotateSpeed,
                                          UnitManager* target, bool isLocal);

private:
    void Announce() const;

    Zarn::UnitType _unitType = Zarn::UnitType::PlayerPlane;
};

} // namespace Zarn
