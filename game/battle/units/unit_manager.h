#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/modes/camp.h"
#include "game/battle/units/unit_kinds.h"

#include <cstdint>

namespace Zarn {

class UnitActionBase;
class UnitHierarchyKeeper;

/// The identity of a battle unit's scene side: its hash code, camp, kinds and mission flag, and
/// the order of its birth, death and revival, which registers it with the battlefield's unit
/// registry, runs its behaviour and then its keeper's visual side.
class UnitManager : public engine::Component {
public:
    static constexpr const char* kUnitDie = "UnitDie";

    engine::Ref<UnitActionBase> Action;
    Zarn::UnitType UnitType = Zarn::UnitType::PlayerPlane;
    Zarn::SpecificType SpecificType = Zarn::SpecificType::Planes;
    engine::Ref<UnitHierarchyKeeper> Keeper;
    Zarn::Camp Camp = Zarn::Camp::Null;
    std::uint8_t HashCode = 0;
    /// 1 marks an objective target of the mission.
    std::int32_t UnitFlag = 0;
    bool IsVirtual = false;
    bool IsMyself = false;

    /// Takes the identity from the unit's parameters, adds its behaviour by kind, and offline
    /// brings it to life at once (online the first data update does).
    void InitUnitManager(const engine::ByteDict& parameters);
    void Born(const engine::ByteDict& parameters);
    void Revive(const engine::ByteDict& parameters);
    void Die(const engine::ByteDict& parameters);
    bool IsDie() const { return _isDie; }
    /// An anti-aircraft gun, missile site or radar: what the player's "damaged from the ground or
    /// the sea" characters answer to.
    bool IsGroundShooter() const {
        return SpecificType == Zarn::SpecificType::AAGun || SpecificType == Zarn::SpecificType::AAMissile ||
               SpecificType == Zarn::SpecificType::RadarUnit;
    }

    /// The behaviour class that a unit of these kinds gets; empty when there is none.
    static const char* BehaviourFor(Zarn::UnitType unitType, Zarn::SpecificType specificType);

protected:
    void OnObjectCreated() override;

private:
    void Live(const engine::ByteDict& parameters, bool isRevive);

    bool _isDie = false;
};

} // namespace Zarn
