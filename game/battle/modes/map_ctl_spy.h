#pragma once

#include "game/battle/modes/map_mode_basic_ctl.h"

namespace Zarn {

struct Map_SpyData;

/// Campaign spy (305): the player flies the plane the level prescribes, with the strength of a
/// computer grade, and must shoot down one wave of enemies; no enemy left wins. The mode shows no
/// banner and no status row.
class MapCtl_Spy : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void InitLevelData() override;
    void CreateSpyPlayer();
    /// Re-shapes the player's plane for the level and starts it at its new full strength.
    void ResetPlayerPlaneData();
    void FirstWave();

protected:
    void OnAIDestroy() override;

private:
    const Map_SpyData* spyData = nullptr;
};

} // namespace Zarn
