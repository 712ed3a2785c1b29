#pragma once

#include "game/battle/modes/terrain_name.h"
#include "game/battle/units/unit_kinds.h"
#include "game/core/data/coord.h"
#include "game/data/tables/text_cfg_data.h"

#include <map>
#include <string>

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

} // namespace Zarn
