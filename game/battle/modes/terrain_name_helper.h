#pragma once

#include "game/battle/modes/terrain_name.h"
#include "game/core/data/enum_comparer.h"

#include <cstdint>
#include <map>

namespace Zarn {

/// Terrain keys of dictionaries compare and hash by their 8-bit value.
using TerrainNameComparer = EnumComparer<TerrainName>;

/// The terrain indexes that configuration files write (0 HL to 6 PY) and the random choice of a
/// battle's terrain. The excluding draw leaves out whichever terrain was drawn last by either draw,
/// so two battles in a row seldom share a sky.
class TerrainNameHelper {
public:
    static const std::map<std::int32_t, TerrainName>& AllTerrain();

    /// The terrain of the index; HY for an index the table lacks.
    static TerrainName GetTerrain(std::int32_t index);
    static bool IsDefinedTerrain(std::int32_t index);
    static TerrainName GenerateRandomTerrain();
    static TerrainName GenerateRandomTerrainExcludLast();
    /// The index drawn last; -1 before any draw.
    static std::int32_t LastRandomTerrainIndex() { return lastRandomTerrainIndex; }

private:
    static inline std::int32_t lastRandomTerrainIndex = -1;
};

} // namespace Zarn
