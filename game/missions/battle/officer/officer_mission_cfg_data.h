#pragma once

#include "game/battle/modes/ai_wave.h"
#include "game/battle/modes/terrain_name.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One level of an officer mission's weekly run; the stage a player fights is its level.
struct OfficerMissionLevelData {
    std::int32_t level = 0;
    std::int32_t bossID = 0;
    std::int32_t time = 0;
    /// The level shown on the map building.
    std::int32_t displayLev = 0;
    /// Above 0: a level flown together, matched with other players.
    std::int32_t collaborate = 0;
    /// The name of the plane class the level asks for.
    std::string limitPlaneCat;
    std::vector<AiWave> waveList;

    std::int32_t MaxWave() const { return static_cast<std::int32_t>(waveList.size()); }
    std::string ToString() const;
};

/// The level table of an officer mission, {"levels": {"1": {"bsID", "time", "lv", "co", "pc",
/// "wave": ["3x2,5", ...]}, ...}, "terrain": {"1": "0&2&4", ...}}. A missing "levels", "terrain" or
/// "wave", or a key or unit that is not a number, fails the load.
class OfficerMissionCfgData : public TextCfgData {
public:
    /// The first row of that level, or none.
    const OfficerMissionLevelData* GetLevelData(std::int32_t level) const;
    /// A terrain of the level's list, drawn from the week's seed; HY for a level without one.
    TerrainName GetTerrain(std::int32_t level, std::int32_t randomSeed) const;
    std::int32_t MaxLevel() const { return _maxLevel; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<OfficerMissionLevelData> _dataList;
    std::map<std::int32_t, std::vector<std::int32_t>> _terrainDic;
    std::int32_t _maxLevel = 0;
};

/// Col Sato's levels.
class ColSatoMissionCfgData : public OfficerMissionCfgData {
public:
    std::string ConfigFileName() const override { return "colSatoMission"; }
};

/// Lt Gen Victor's levels.
class LtGenVictorMissionCfgData : public OfficerMissionCfgData {
public:
    std::string ConfigFileName() const override { return "ltGenVictorMission"; }
};

} // namespace Zarn
