#pragma once

#include "engine/math/vector.h"
#include "game/battle/modes/camp.h"
#include "game/battle/units/unit_kinds.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// One unit of a mission as its controller asks for it: what it is, its level in the level
/// tables, its side, where it stands and how it is flagged. A computer unit is in `Red` unless
/// told otherwise.
struct UnitPos {
    std::string unitCode;
    Zarn::SpecificType specificType = Zarn::SpecificType::Planes;
    std::int32_t grade = 1;
    Zarn::Camp camp = Zarn::Camp::Red;
    engine::Vector3 position;
    engine::Vector3 angle;
    std::int32_t unitFlag = 0;
    std::uint8_t lifeCount = 1;
    std::string alias;

    UnitPos() = default;
    /// Takes the plane code from the computer plane table's row of that grade.
    UnitPos(Zarn::SpecificType type, std::int32_t unitGrade);
};

} // namespace Zarn
