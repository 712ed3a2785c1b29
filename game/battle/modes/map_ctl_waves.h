#pragma once

#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>

namespace Zarn {

struct Map_SurvivalData;

/// What survival and boss share: the level's waves come one after another, each only when the one
/// before has been wiped out, and the mission is won with the last one. `MissionStart` schedules
/// the first wave; a mode then brings in the player, the clock and its banner.
class MapCtl_Waves : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void NextWave();
    void DelayCreateAI();
    /// The planes of the current wave.
    virtual void CreateAI();

    std::int32_t CurrentWave() const { return currentWave; }

protected:
    std::int32_t currentWave = 0;

    /// The level record of the mode's table.
    virtual const Map_SurvivalData* LevelData() const = 0;
    /// Announces the wave that has just begun and has its planes made.
    virtual void StartWave();

    std::int32_t MaxWave() const;
    void OnAIDestroy() override;
};

} // namespace Zarn
