#pragma once

#include "game/planes/equipment/equipment_type.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// The parts of an equipment id "E_3_1_2_4": the code letter, the level (rarity), the effect
/// level, the effect index and the nature. An id of only the letter and the level names a kind
/// and rarity rather than one piece. Ids are not unique: equal ids are separate pieces.
struct EquipmentRecordIndexDetail {
    std::string code;
    std::int32_t effectIdx = 0;
    EquipmentType equipType = EquipmentType::armor;
    std::string fullIdx;
    std::int32_t idxInLevel = 0;
    bool isValid = false;
    std::int32_t level = 0;
    EquipmentNature nature = EquipmentNature::Commom;

    /// Never fails: a malformed id is logged and gives the record as far as it was read, not
    /// valid. The level and the effect index must be numbers; an effect level or a nature that is
    /// none reads as 0. Parts after the fifth are ignored.
    static EquipmentRecordIndexDetail DissectToDetail(std::string_view equipmentId);
};

} // namespace Zarn
