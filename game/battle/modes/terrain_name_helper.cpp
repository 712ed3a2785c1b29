/*
 * Resolves configuration indexes to terrains and draws random ones from the same table. Both draws
 * store the index they picked, and the excluding draw reads it back to filter its candidates.
 */
#include "game/battle/modes/terrain_name_helper.h"

#include "engine/math/random.h"

#include <utility>
#include <vector>

namespace Zarn {

const std::map<std::int32_t, TerrainName>& TerrainNameHelper::AllTerrain() {
    // MsoTest is left out, so neither draw can pick it and index 100 counts as undefined.
    static const std::map<std::int32_t, TerrainName> kAll{
        {0, TerrainName::HL}, {1, TerrainName::HG},  {2, TerrainName::HM}, {3, TerrainName::XS},
        {4, TerrainName::HY}, {5, TerrainName::DXG}, {6, TerrainName::PY},
    };
    return kAll;
}

TerrainName TerrainNameHelper::GetTerrain(std::int32_t index) {
    const auto it = AllTerrain().find(index);
    return it == AllTerrain().end() ? TerrainName::HY : it->second;
}

bool TerrainNameHelper::IsDefinedTerrain(std::int32_t index) {
    return AllTerrain().contains(index);
}

TerrainName TerrainNameHelper::GenerateRandomTerrain() {
    const auto& all = AllTerrain();
    if (all.empty())
        return TerrainName::HY;
    // The upper bound must be exclusive: with seven entries, only 0 to 6 lands on one.
    const int drawn = engine::Random::Shared().Range(0, static_cast<int>(all.size()));
    auto it = std::next(all.begin(), drawn);
    lastRandomTerrainIndex = it->first;
    return it->second;
}

TerrainName TerrainNameHelper::GenerateRandomTerrainExcludLast() {
    std::vector<std::pair<std::int32_t, TerrainName>> candidates;
    // Before any draw the stored index is -1, which matches no key, so all seven terrains are
    // candidates.
    for (const auto& entry : AllTerrain())
        if (entry.first != lastRandomTerrainIndex)
            candidates.push_back(entry);
    if (candidates.empty())
        return TerrainName::HY;
    const int drawn = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
    lastRandomTerrainIndex = candidates[static_cast<std::size_t>(drawn)].first;
    return candidates[static_cast<std::size_t>(drawn)].second;
}

} // namespace Zarn
