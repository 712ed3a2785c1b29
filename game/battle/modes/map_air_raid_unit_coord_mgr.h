#pragma once

#include "game/battle/modes/terrain_name.h"
#include "game/battle/units/unit_kinds.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// "map_airRaidCoord": the packs of ground units of each air-raid level, each one kind and level
/// of unit with the numbered places it takes on each terrain.
class MapAirRaidUnitCoordMgr : public TextCfgData {
public:
    struct EtcUnitPack {
        std::int32_t mactchLevel = 0;
        std::int32_t packIdx = 0;
        SpecificType unitType = SpecificType::None;
        std::int32_t unitLev = 0;
        std::map<TerrainName, std::vector<std::int32_t>> coordDic;

        /// The pack's places on the terrain; none when it lists no such terrain.
        std::vector<std::int32_t> GetCoordIdxList(TerrainName terrain) const;
    };

    std::string ConfigFileName() const override { return "map_airRaidCoord"; }
    /// The level's packs in file order.
    std::vector<EtcUnitPack> GetEtcUnitPackList(std::int32_t level) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<EtcUnitPack> unitPackList;
};

} // namespace Zarn
