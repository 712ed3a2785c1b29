#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// A season's own look. Some seasons are drawn with pictures of their own, named "S<id>_<part>"
/// ("S7_GoldSeasonBook"); every other season wears the common look, "S0_<part>", so that a season
/// the art has not reached yet never shows a blank.
std::string SeasonSprite(std::int32_t seasonId, std::string_view part);

} // namespace Zarn
