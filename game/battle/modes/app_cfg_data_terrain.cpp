#include "game/data/tables/app_cfg_data.h"

#include "game/battle/modes/terrain_name.h"

// The altitude below which a plane crashes, per terrain.
namespace Zarn {

std::int32_t AppCfgData::GetCrashAltitude(TerrainName terrainName) const {
    return TerrainValue("CrashAltitude_" + ToString(terrainName), _crashAltitude);
}

} // namespace Zarn
