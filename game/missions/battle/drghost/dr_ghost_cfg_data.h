#pragma once

#include "game/battle/modes/ai_wave.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// "drGhostPeriod": the size of Dr Ghost's attack pool, the seconds one used attack takes to come
/// back, and the highest wave the page names. Keys that are missing or unreadable read 0.
class DrGhostCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "drGhostPeriod"; }

    std::int32_t AttackTimes() const { return _attackTimes; }
    std::int32_t CoolingInterval() const { return _coolingInterval; }
    std::int32_t MaxWave() const { return _maxWave; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t _attackTimes = 0;
    std::int32_t _coolingInterval = 0;
    std::int32_t _maxWave = 0;
};

/// One wave of Dr Ghost's squadrons: its planes, and Dr Ghost himself when `bossID` is above 0.
struct DrGhostMissionWave {
    std::int32_t waveIndex = 0;
    std::int32_t bossID = 0;
    std::int32_t boxLevel = 0;
    std::int32_t npcAmount = 0;
    AiWave wave;

    std::string ToString() const;
};

/// "drGhostMission": the waves, {"waves": {"1": {"bsID", "box", "amt", "wave": "3x2,5"}, ...}}, in
/// the file's order. A missing "waves" or "wave", or a key or unit that is not a number, fails the
/// load.
class DrGhostMissionCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "drGhostMission"; }

    /// The highest wave number read; 0 before a load.
    std::int32_t MaxWave() const { return _maxWave; }
    /// The first wave of that number, or none.
    const DrGhostMissionWave* GetWaveData(std::int32_t waveIndex) const;
    /// The planes counted by the waves up to `maxWave` + 1.
    std::int32_t GetMaxNpcAmount(std::int32_t maxWave) const;
    const std::vector<DrGhostMissionWave>& Waves() const { return _waves; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<DrGhostMissionWave> _waves;
    std::int32_t _maxWave = 0;
};

} // namespace Zarn
