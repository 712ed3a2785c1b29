/*
 * Translates weapon slots and property types to and from the names used in the tables. Two name
 * arrays are indexed by the enumerations' numeric values: `NameAt` goes from value to name, and
 * `IndexOf` goes back by a linear search.
 */
#include "game/planes/weapons/weapon_types.h"

#include "engine/base/number_parse.h"

#include <array>

namespace Zarn {
namespace {

// The position of a name is its enumeration value, so both arrays must follow the order of the
// enumerations and grow with them.
constexpr std::array<std::string_view, 3> kWeaponTypeNames = {"Cannon", "Missile", "Null"};
constexpr std::array<std::string_view, 17> kPropertyNames = {
    "CDmg",    "CPrecision",       "CHotThreshold", "CFireRng",     "CColdSpd", "CPierceDmg", "MDmg",
    "MSpd",    "MTraceAbility",    "MAcc",          "MTraceAngMax", "MLockRng", "MReloadSpd", "MElecDmg",
    "MParamY", "MTraceAbilityAdd", "NULL",
};

// The index is signed and wide, so negative and too large values are both caught before the array
// is read.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(N) ? names[static_cast<std::size_t>(index)]
                                                              : std::string_view();
}

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return i;
    }
    return std::nullopt;
}

} // namespace

std::string_view WeaponTypeName(WeaponType type) {
    return NameAt(kWeaponTypeNames, static_cast<std::int64_t>(type));
}

std::string_view WeaponPropertyTypeName(WeaponPropertyType type) {
    return NameAt(kPropertyNames, static_cast<std::int64_t>(type));
}

std::optional<WeaponType> ParseWeaponType(std::string_view text) {
    // This tests whether a match exists, not the index itself, so index 0 ("Cannon") counts as
    // found.
    if (const auto index = IndexOf(kWeaponTypeNames, text))
        return static_cast<WeaponType>(*index);
    const auto number = engine::NumberParse::TryParseInt32(text);
    // The range is checked before the cast, as `WeaponType` has only 8 bits: 256 would otherwise
    // wrap to 0 and pass for a cannon. "1" gives `Missile`, "3" gives none.
    if (!number || NameAt(kWeaponTypeNames, *number).empty())
        return std::nullopt;
    return static_cast<WeaponType>(*number);
}

// Unlike slots, property types are not accepted as numbers: "CPierceDmg" is found, "5" is not.
std::optional<WeaponPropertyType> ParseWeaponPropertyType(std::string_view text) {
    if (const auto index = IndexOf(kPropertyNames, text))
        return static_cast<WeaponPropertyType>(*index);
    return std::nullopt;
}

} // namespace Zarn
