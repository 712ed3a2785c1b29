#pragma once

#include <cstdint>

namespace Zarn {

/// The four places of a plane that take an equipment; ids write them as the letters "A", "E",
/// "C" and "R". The member names are also the names of the equipment pictures.
enum class EquipmentType : std::int32_t {
    armor = 0,
    engine = 1,
    crane = 2,
    radar = 3,
    none = 4,
};

/// How rare an equipment is; its level is this value.
enum class EquipmentRarity : std::int32_t {
    Common = 1,
    Rare = 2,
    Epic = 3,
    None = 4,
};

/// Which plane nature an equipment favours. `Commom` and `Blance` are spelt as the data writes them.
enum class EquipmentNature : std::int32_t {
    Commom = 0,
    Agility = 1,
    Attack = 2,
    Defense = 3,
    Blance = 4,
};

} // namespace Zarn
