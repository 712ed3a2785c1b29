#pragma once

#include "engine/base/ordered_dict.h"
#include "game/battle/units/unit_kinds.h"

#include <cstdint>

namespace Zarn {

/// Turns a ground unit's kind and level into the records its behaviour reads: the unit record
/// under `UnitProperty`, and for guns and missile sites their weapon under `CannonProperty` or
/// `MissileProperty`. The numbers come from the kind's level table.
class EtcUnitPropertySetUp {
public:
    /// False, with an error logged, when the kind's table has no row of that level: such a unit
    /// would stand with no hit points and no weapon, so it is not created.
    static bool Fill(engine::ByteDict& table, SpecificType specificType, std::int32_t level);
    /// The gold paid for destroying a ground unit of that kind and level; 0 without a row.
    static std::int32_t KillGold(SpecificType specificType, std::int32_t level);
};

} // namespace Zarn
