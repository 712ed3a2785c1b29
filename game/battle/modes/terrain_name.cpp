/*
 * Turns a terrain value into text by a linear search through a fixed table of value and name
 * pairs.
 */
#include "game/battle/modes/terrain_name.h"

#include <array>
#include <string>
#include <utility>

namespace Zarn {

namespace {
constexpr std::array<std::pair<TerrainName, std::string_view>, 8> kNames{{
    {TerrainName::HL, "HL"},
    {TerrainName::HG, "HG"},
    {TerrainName::HM, "HM"},
    {TerrainName::XS, "XS"},
    {TerrainName::HY, "HY"},
    {TerrainName::DXG, "DXG"},
    {TerrainName::PY, "PY"},
    {TerrainName::MsoTest, "MsoTest"},
}};
} // namespace

std::string ToString(TerrainName terrain) {
    for (const auto& [member, name] : kNames)
        if (member == terrain)
            return std::string(name);
    // A value missing from the table comes back as its number: 9 gives "9".
    return std::to_string(static_cast<int>(terrain));
}

} // namespace Zarn
