#pragma once

#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>

namespace Zarn {

struct Map_SurvivalData;

/// Campaign survival (303): the level's waves come one after another, each only when the one
/// before has been wiped out, and the mission is won with the last one.
class MapCtl_Survival : public MapModeBasicCtl {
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
    const Map_SurvivalData* survivalData = nullptr;
    std::int32_t currentWave = 0;

    std::int32_t MaxWave() const;
};

} // namespace Zarn
