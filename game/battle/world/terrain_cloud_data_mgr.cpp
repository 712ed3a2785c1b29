/*
 * Holds the parsed cloud table and looks up layouts in it by terrain.
 */
#include "game/battle/world/terrain_cloud_data_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/value.h"

namespace Zarn {

void TerrainCloudDataMgr::LoadConfig(const engine::Value& asset) {
    // Dropped first, so an empty or unreadable asset leaves no table rather than the previous one.
    _terrainCloudData.reset();
    if (asset.IsNone())
        return;
    try {
        _terrainCloudData = TerrainCloudData::FromAsset(asset);
    } catch (const engine::Error& error) {
        engine::Log::Error(error.what());
    }
}

// The result points into the held table. An absent table and an absent entry end the same way.
const CloudData* TerrainCloudDataMgr::GetCloudData(TerrainName terrain) const {
    if (_terrainCloudData) {
        if (auto it = _terrainCloudData->Data.find(terrain); it != _terrainCloudData->Data.end())
            return &it->second;
    }
    engine::Log::Error(ToString(terrain) + " param is not exist!!!");
    return nullptr;
}

} // namespace Zarn
