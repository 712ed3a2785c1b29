/*
 * Reads an officer mission's level table from JSON text and answers two lookups on it: the row of
 * a level, and a terrain for that level drawn from a seed. Load fills the rows, the terrain lists
 * and the highest level number, which the lookups then only read. Level numbers come from the JSON
 * keys, so lookups match by number and not by position.
 */
#include "game/missions/battle/officer/officer_mission_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/battle/modes/terrain_name_helper.h"
#include "game/core/data/data_util.h"
#include "game/core/data/random_gen.h"
#include "game/missions/battle/wave_text.h"

#include <algorithm>

namespace Zarn {
namespace {

// Throws with the offending key in the message, so a bad entry can be found in the table.
std::int32_t KeyNumber(const std::string& key) {
    const auto number = engine::NumberParse::TryParseInt32(key);
    if (!number)
        throw engine::FormatError("an officer mission's level \"" + key + "\" is not a number");
    return *number;
}

std::shared_ptr<engine::ValueDict> Required(const engine::ValueDict* file, const char* key) {
    auto part = DataUtil::TryGetDictionary(file, key);
    if (!part)
        throw engine::FormatError(std::string("an officer mission table has no \"") + key + "\"");
    return part;
}

} // namespace

std::string OfficerMissionLevelData::ToString() const {
    std::string waves = "[";
    for (std::size_t i = 0; i < waveList.size(); ++i)
        waves += (i == 0 ? "" : ",") + waveList[i].ToString();
    waves += "]";
    return engine::Format("[LtGenVictorMissionLevelData: level={0}, limitPlaneCat={1}, collaborate={2}, bossID={3}, "
                          "time={4}, displayLev={5}, waveList={6}, MaxWave={7}]",
                          level, limitPlaneCat, collaborate, bossID, time, displayLev, waves, MaxWave());
}

void OfficerMissionCfgData::Load(const std::optional<std::string>& text) {
    _maxLevel = 0;
    if (!text)
        return;
    const auto file = engine::Json::Parse(*text).AsDict();
    const auto levels = Required(file.get(), "levels");
    const auto terrain = Required(file.get(), "terrain");
    _dataList.resize(levels->Count());
    std::size_t slot = 0;
    for (const auto& [key, value] : *levels) {
        const auto row = value.AsDict();
        const auto waves = row ? DataUtil::TryGetList(row.get(), "wave") : nullptr;
        if (!waves)
            throw engine::FormatError("an officer mission's level " + key + " has no \"wave\" list");
        OfficerMissionLevelData& level = _dataList[slot++];
        level.level = KeyNumber(key);
        level.bossID = DataUtil::TryGetInt(*row, "bsID");
        level.time = DataUtil::TryGetInt(*row, "time");
        level.displayLev = DataUtil::TryGetInt(*row, "lv");
        level.collaborate = DataUtil::TryGetInt(*row, "co");
        level.limitPlaneCat = DataUtil::TryGetString(*row, "pc");
        // resize keeps rows left by an earlier load, so the waves are emptied before new ones are
        // appended; the other fields are simply overwritten.
        level.waveList.clear();
        for (const engine::Value& wave : *waves)
            level.waveList.push_back(ParseWaveText(wave.ToString()));
        // The highest level number, not the count of rows: keys 1, 2 and 5 give 5.
        _maxLevel = std::max(_maxLevel, level.level);
    }
    // An empty text becomes an empty list without going through the parser; GetTerrain then uses
    // index 0 for that level.
    for (const auto& [key, value] : *terrain)
        _terrainDic[KeyNumber(key)] =
            value.ToString().empty() ? std::vector<std::int32_t>{} : DataUtil::ParseIntList(value.ToString(), '&');
}

const OfficerMissionLevelData* OfficerMissionCfgData::GetLevelData(std::int32_t level) const {
    for (const OfficerMissionLevelData& row : _dataList)
        if (row.level == level)
            return &row;
    return nullptr;
}

// The generator is built anew from the seed on each call, so one level and seed keep giving the
// same terrain. With the list 0, 2, 4 and a draw of 7, 7 % 3 = 1 picks the entry 2.
TerrainName OfficerMissionCfgData::GetTerrain(std::int32_t level, std::int32_t randomSeed) const {
    RandomGen random(randomSeed);
    const auto found = _terrainDic.find(level);
    if (found == _terrainDic.end())
        return TerrainName::HY;
    const std::vector<std::int32_t>& list = found->second;
    const std::int32_t index =
        list.empty() ? 0 : list[static_cast<std::size_t>(random.GetNext() % static_cast<int>(list.size()))];
    return TerrainNameHelper::GetTerrain(index);
}

} // namespace Zarn
