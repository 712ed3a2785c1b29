#pragma once

#include "game/planes/weapons/weapon_type.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarn {

/// The values a weapon row carries: C for cannons, M for missiles. `CPierceDmg` and `MElecDmg`
/// are pairs of a value and the probability that it applies.
enum class WeaponPropertyType : std::int32_t {
    CDmg = 0,
    CPrecision = 1,
    CHotThreshold = 2,
    CFireRng = 3,
    CColdSpd = 4,
    CPierceDmg = 5,
    MDmg = 6,
    MSpd = 7,
    MTraceAbility = 8,
    MAcc = 9,
    MTraceAngMax = 10,
    MLockRng = 11,
    MReloadSpd = 12,
    MElecDmg = 13,
    MParamY = 14,
    MTraceAbilityAdd = 15,
    NULL_ = 16,
};

/// Member names as the tables write them; empty for a value outside the enumeration.
std::string_view WeaponTypeName(WeaponType type);
std::string_view WeaponPropertyTypeName(WeaponPropertyType type);
/// A member name in its exact case, or a member's decimal value; none otherwise.
std::optional<WeaponType> ParseWeaponType(std::string_view text);
/// A member name in its exact case; none otherwise ("NULL" names `NULL_`).
std::optional<WeaponPropertyType> ParseWeaponPropertyType(std::string_view text);

} // namespace Zarn
