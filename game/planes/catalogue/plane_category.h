#pragma once

#include "game/core/data/enum_comparer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarn {

/// A plane's class. The member names are also the category texts of the tables.
enum class PlaneCategory : std::int32_t {
    None = -1,
    C = 0,
    B = 1,
    A = 2,
    S = 3,
    S2 = 4,
    X = 5,
    X2 = 6,
    X3 = 7,
    X4 = 8,
    Air = 9,
    Army = 10,
    Navy = 11,
    End = 12,
};

/// Keys of category maps compare and hash by their number.
using PlaneCategoryComparer = EnumComparer<PlaneCategory>;

/// The member name; empty for a value outside the enumeration.
std::string_view PlaneCategoryName(PlaneCategory category);
/// A member name (exact case) or a decimal value of a member.
std::optional<PlaneCategory> ParsePlaneCategory(std::string_view text);

} // namespace Zarn
