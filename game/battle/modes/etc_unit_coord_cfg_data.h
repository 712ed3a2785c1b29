#pragma once

#include "game/battle/modes/terrain_name.h"
#include "game/battle/units/unit_kinds.h"
#include "game/core/data/coord.h"
#include "game/data/tables/text_cfg_data.h"

#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// "etcUnitCoord": where each numbered place of each ground-unit kind is on each terrain, under
/// keys such as "HL_AAGun_3" (terrain, kind and number).
class EtcUnitCoordCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "etcUnitCoord"; }
    const std::map<std::string, Coord>& CoordDic() const { return coordDic; }
    /// The place; a missing key is logged and stands 1000 above the origin.
    Coord GetUnitCoord(TerrainName terrain, SpecificType type, std::int32_t index) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, Coord> coordDic;
};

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

/// The gold paid for destroying a ground unit of a kind and level.
class EtcUnitAttrUtils {
public:
    static std::int32_t GetKillEtcUnitRewardGold(SpecificType type, std::int32_t level);
};

} // namespace Zarn
