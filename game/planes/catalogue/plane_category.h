#pragma once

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
struct PlaneCategoryComparer {
    std::size_t operator()(PlaneCategory category) const { return static_cast<std::size_t>(category); }
    bool operator()(PlaneCategory a, PlaneCategory b) const { return a == b; }
};

/// The member name; empty for a value outside the enumeration.
std::string_view PlaneCategoryName(PlaneCategory category);
/// A member name (exact case) or a decimal value of a member.
std::optional<PlaneCategory> ParsePlaneCategory(std::string_view text);

} // namespace Zarn
