#pragma once

#include "game/core/data/enum_comparer.h"

#include <cstdint>
#include <optional>
#include <string_view>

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

/// The attribute an equipment effect raises; `NULL` answers for an effect the table does not know.
enum class EquipmentEffect : std::int32_t {
    Armor = 0,
    CDmgRdc = 1,
    MDmgRdc = 2,
    Energy = 3,
    Speed = 4,
    Agility = 5,
    eMLockRngRdc = 6,
    eMTraceAbilityRdc = 7,
    CritProb = 8,
    DodgeMotionSpd = 9,
    MDmg = 10,
    CDmg = 11,
    NULL_ = 12,
};

using EquipmentEffectComparer = EnumComparer<EquipmentEffect>;
using EquipmentNatureComparer = EnumComparer<EquipmentNature>;

/// Member names as the tables and the text keys spell them ("NULL" for `NULL_`); empty for a value
/// outside the enumeration.
std::string_view EquipmentTypeName(EquipmentType type);
std::string_view EquipmentNatureName(EquipmentNature nature);
std::string_view EquipmentEffectName(EquipmentEffect effect);
/// A member name (exact case) or the decimal value of a member.
std::optional<EquipmentEffect> ParseEquipmentEffect(std::string_view text);

} // namespace Zarn
