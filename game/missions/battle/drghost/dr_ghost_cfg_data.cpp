/*
 * Loads the two JSON text tables of the Dr Ghost mode and answers questions about its waves. Both
 * loaders reset their fields first, so a reload starts from nothing. They treat bad input
 * differently: the period table stays at zeros when its root is not an object, while the mission
 * table throws.
 */
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value.h"
#include "game/core/data/data_util.h"
#include "game/missions/battle/wave_text.h"

#include <algorithm>

namespace Zarn {

void DrGhostCfgData::Load(const std::optional<std::string>& text) {
    _attackTimes = 0;
    _coolingInterval = 0;
    _maxWave = 0;
    const auto file = text ? engine::Json::Parse(*text).AsDict() : nullptr;
    if (!file)
        return;
    _attackTimes = DataUtil::TryGetInt(*file, "times");
    _coolingInterval = DataUtil::TryGetInt(*file, "interval");
    _maxWave = DataUtil::TryGetInt(*file, "maxWave");
}

std::string DrGhostMissionWave::ToString() const {
    return engine::Format("[DrGhostMissionWave: waveIndex={0}, bossID={1}, boxLevel={2}, wave={3}, npcAmount={4}]",
                          waveIndex, bossID, boxLevel, wave.ToString(), npcAmount);
}

void DrGhostMissionCfgData::Load(const std::optional<std::string>& text) {
    _maxWave = 0;
    _waves.clear();
    // Absent text is no error here: the table stays empty, with no waves and a highest wave of 0.
    if (!text)
        return;
    const auto file = engine::Json::Parse(*text).AsDict();
    const auto waves = file ? DataUtil::TryGetDictionary(file.get(), "waves") : nullptr;
    if (!waves)
        throw engine::FormatError("drGhostMission has no \"waves\"");
    _waves.reserve(waves->Count());
    for (const auto& [key, value] : *waves) {
        const auto index = engine::NumberParse::TryParseInt32(key);
        const auto row = value.AsDict();
        if (!index || !row)
            throw engine::FormatError("drGhostMission: the wave \"" + key + "\" is not a numbered object");
        const engine::Value* units = row->Find("wave");
        if (units == nullptr || units->IsNone())
            throw engine::FormatError("drGhostMission: the wave " + key + " has no \"wave\"");
        DrGhostMissionWave& wave = _waves.emplace_back();
        wave.waveIndex = *index;
        wave.bossID = DataUtil::TryGetInt(*row, "bsID");
        wave.boxLevel = DataUtil::TryGetInt(*row, "box");
        wave.npcAmount = DataUtil::TryGetInt(*row, "amt");
        wave.wave = ParseWaveText(units->ToString());
        // Rows may come in any order, so the maximum is tracked: keys 1, 5, 3 give 5.
        _maxWave = std::max(_maxWave, wave.waveIndex);
    }
}

// The pointer leads into `_waves`, so the next Load makes it invalid.
const DrGhostMissionWave* DrGhostMissionCfgData::GetWaveData(std::int32_t waveIndex) const {
    for (const DrGhostMissionWave& wave : _waves)
        if (wave.waveIndex == waveIndex)
            return &wave;
    return nullptr;
}

// With waves 1 to 4 of 10 planes each, a `maxWave` of 2 takes in waves 1, 2 and 3 and gives 30.
// Waves past the end of the table add nothing.
std::int32_t DrGhostMissionCfgData::GetMaxNpcAmount(std::int32_t maxWave) const {
    std::int32_t amount = 0;
    for (const DrGhostMissionWave& wave : _waves)
        if (wave.waveIndex <= maxWave + 1)
            amount += wave.npcAmount;
    return amount;
}

} // namespace Zarn
