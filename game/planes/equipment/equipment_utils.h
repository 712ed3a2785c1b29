#pragma once

#include "game/planes/catalogue/plane_nature.h"
#include "game/planes/equipment/equipment_type.h"

#include <string>
#include <string_view>

namespace Zarn {

/// The code letters of the equipment kinds and the rule that binds a piece to a plane's nature.
class EquipmentUtils {
public:
    /// "A", "E", "C" or "R"; a kind without a letter is logged and gives the empty text.
    static std::string GetEquipmentCode(EquipmentType type);
    /// The kind of an exact code letter; any other text is logged and gives armor.
    static EquipmentType GetEquipmentType(std::string_view code);
    /// A piece for every plane fits all; a bound one fits the plane nature of the same name (the
    /// two enumerations number their members differently).
    static bool IsNatureMatch(EquipmentNature equipmentNature, PlaneNature planeNature);
};

} // namespace Zarn
