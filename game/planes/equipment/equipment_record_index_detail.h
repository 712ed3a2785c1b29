#pragma once

#include "game/planes/equipment/equipment_type.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// The parts of an equipment id "E_3_1_2_4": the type letter, the level, the index within the
/// level, the effect index and the nature. An id with only the letter and the level names a kind
/// of equipment rather than one piece.
struct EquipmentRecordIndexDetail {
    std::string code;
    EquipmentType equipType = EquipmentType::armor;
    std::int32_t level = 0;
    std::int32_t indexInLevel = 0;
    std::int32_t effectIdx = 0;
    std::string nature;
    bool valid = false;

    /// A malformed id is logged and gives the record as far as it was read, not valid.
    static EquipmentRecordIndexDetail DissectToDetail(std::string_view equipmentId);
    /// The type of a code letter; any other code is logged and gives armor.
    static EquipmentType TypeOfCode(std::string_view code);
};

} // namespace Zarn
