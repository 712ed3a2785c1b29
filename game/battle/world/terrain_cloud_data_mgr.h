#pragma once

#include "game/battle/world/cloud_data.h"
#include "game/data/tables/scriptable_cfg_data.h"

#include <memory>

namespace Zarn {

/// The table of the battle terrains' cloud layouts, from the data asset "TerrainCloudData".
class TerrainCloudDataMgr : public IScriptableCfgData {
public:
    std::string ConfigFileName() const override { return "TerrainCloudData"; }
    /// Keeps the asset when it is a cloud layout; none otherwise.
    void LoadConfig(const engine::Value& asset) override;

    /// The layout of that terrain; none, with " param is not exist!!!" logged after the terrain's
    /// name, when the asset has no entry for it.
    const CloudData* GetCloudData(TerrainName terrain) const;

private:
    std::shared_ptr<TerrainCloudData> _terrainCloudData;
};

} // namespace Zarn
