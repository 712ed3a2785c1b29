#pragma once

#include "game/battle/modes/map_ctl_waves.h"

namespace Zarn {

/// Campaign survival (303): the waves of the level, each announced by its number.
class MapCtl_Survival : public MapCtl_Waves {
public:
    void MissionStart() override;
    void InitLevelData() override;

protected:
    const Map_SurvivalData* LevelData() const override;

private:
    const Map_SurvivalData* survivalData = nullptr;
};

} // namespace Zarn
