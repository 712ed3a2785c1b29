#pragma once

#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>
#include <string>

namespace Zarn {

struct Map_BossData;

/// Campaign boss (309): waves like survival, presented under the boss's name; the last wave is
/// announced with the boss's coming, appears at once and brings the boss plane with it.
class MapCtl_Boss : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void InitLevelData() override;
    void NextWave();
    void DelayCreateAI();
    void CreateAI();

    std::int32_t CurrentWave() const { return currentWave; }

protected:
    void OnAIDestroy() override;

private:
    const Map_BossData* bossData = nullptr;
    std::int32_t currentWave = 0;

    std::int32_t MaxWave() const;
    std::string BossName() const;
};

} // namespace Zarn
