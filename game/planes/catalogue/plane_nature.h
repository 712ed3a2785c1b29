#pragma once

#include "game/core/data/enum_comparer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarn {

/// A plane's temperament: what its technology tree raises and how its engine flames are coloured.
/// `Blance` is spelled as the technology files and the appearance data write it.
enum class PlaneNature : std::int32_t {
    Agility = 0,
    Attack = 1,
    Defense = 2,
    Blance = 3,
};

inline constexpr PlaneNature kPlaneNatures[] = {PlaneNature::Agility, PlaneNature::Attack, PlaneNature::Defense,
                                                PlaneNature::Blance};

/// Keys of nature maps compare and hash by their number.
using PlaneNatureComparer = EnumComparer<PlaneNature>;

/// The member name; empty for a value outside the enumeration.
std::string_view PlaneNatureName(PlaneNature nature);
/// A member name (exact case) or a decimal value of a member.
std::optional<PlaneNature> ParsePlaneNature(std::string_view text);

} // namespace Zarn
