#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One level of radar unit: its hit points and how much it jams the missiles aimed at it.
struct RadarUnitAttr {
    std::int32_t level = 0;
    std::int32_t hp = 0;
    /// The fraction by which a locker's lock distance shrinks against the radar.
    float iMissileLockRange = 0.0f;
    /// The fraction by which a locker's lock time grows.
    float iMissileLockSpeed = 0.0f;
    /// The fraction by which a missile's trace ability shrinks.
    float iMissileTraceAbility = 0.0f;
    std::int32_t gold = 0;
};

/// "etcUnit_RadarAttr": the radar units by level. A failed load keeps the rows it had.
class RadarAttrCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "etcUnit_RadarAttr"; }

    const RadarUnitAttr* GetRadarUnitAttr(std::int32_t level) const;
    const std::vector<RadarUnitAttr>& Rows() const { return radarAttrList; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<RadarUnitAttr> radarAttrList;
};

} // namespace Zarn
