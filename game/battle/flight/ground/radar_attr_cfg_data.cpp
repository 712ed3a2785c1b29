/*
 * Turns the text of the radar table into rows and looks them up by level. The new rows replace the
 * old ones only after the whole text has been read, so an exception on the way changes nothing.
 */
#include "game/battle/flight/ground/radar_attr_cfg_data.h"

#include "game/battle/flight/ground/etc_unit_table_text.h"
#include "game/core/data/data_util.h"

namespace Zarn {

// Null means the level is absent. A found pointer is valid only until the next load.
const RadarUnitAttr* RadarAttrCfgData::GetRadarUnitAttr(std::int32_t level) const {
    for (const RadarUnitAttr& row : radarAttrList)
        if (row.level == level)
            return &row;
    return nullptr;
}

void RadarAttrCfgData::Load(const std::optional<std::string>& text) {
    std::vector<RadarUnitAttr> rows;
    EtcUnitTableText::ForEachLevel(text, "etcUnit_RadarAttr", [&](std::int32_t level, const engine::ValueDict& f) {
        RadarUnitAttr row;
        row.level = level;
        row.hp = DataUtil::TryGetInt(f, "hp");
        row.gold = DataUtil::TryGetInt(f, "gold");
        // The short keys mlr, mls and mta hold the three jamming values.
        row.iMissileLockRange = DataUtil::TryGetFloat(f, "mlr");
        row.iMissileLockSpeed = DataUtil::TryGetFloat(f, "mls");
        row.iMissileTraceAbility = DataUtil::TryGetFloat(f, "mta");
        rows.push_back(row);
    });
    radarAttrList = std::move(rows);
}

} // namespace Zarn
