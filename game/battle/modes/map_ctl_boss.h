#pragma once

#include "game/battle/modes/map_ctl_waves.h"

#include <string>

namespace Zarn {

struct Map_BossData;

/// Campaign boss (309): waves like survival, presented under the boss's name; the last wave is
/// announced with the boss's coming, appears at once and brings the boss plane with it.
class MapCtl_Boss : public MapCtl_Waves {
public:
    void MissionStart() override;
    void InitLevelData() override;
    void CreateAI() override;

protected:
    const Map_SurvivalData* LevelData() const override;
    void StartWave() override;

private:
    const Map_BossData* bossData = nullptr;

    std::string BossName() const;
};

} // namespace Zarn
