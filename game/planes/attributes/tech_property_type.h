#pragma once

#include "game/core/data/enum_comparer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarn {

/// What a technology position raises; the "propType" names of "techProperty".
enum class TechPropertyType : std::int32_t {
    NULL_ = 0,
    Armor = 1,
    eMLockRng = 2,
    eMLockSpd = 3,
    CDmgRdc = 4,
    MDmgRdc = 5,
    Energy = 6,
    EnergyRec = 7,
    DodgeMotionSpd = 8,
    eMTraceAbilityRdc = 9,
    Speed = 10,
    Acc = 11,
    Agility = 12,
    CritProb = 13,
    LowEnergy_EnergyRec = 14,
    HighEnergy_DmgRdc = 15,
    Aero_DmgRdc = 16,
    LowArmor_DmgRdc = 17,
    HightEnergy_Atk = 18,
    HighArmor_EnergyRec = 19,
    MLockSpd = 20,
    MDmg = 21,
    MTraceAbility = 22,
    MReloadSpd = 23,
    CDmg = 24,
    CHotThreshold = 25,
    CColdSpd = 26,
};

/// Keys of technology maps compare and hash by their number.
using TechPropertyTypeComparer = EnumComparer<TechPropertyType>;

/// The name as the files write it ("NULL" for `NULL_`, which C++ keeps as a macro).
std::string_view TechPropertyTypeName(TechPropertyType type);
std::optional<TechPropertyType> ParseTechPropertyType(std::string_view text);

} // namespace Zarn
