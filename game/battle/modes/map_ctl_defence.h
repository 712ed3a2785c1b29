#pragma once

#include "game/battle/modes/map_ctl_kill_target.h"

#include <cstdint>

namespace Zarn {

/// Campaign defence (301): no more planes than the target are ever created; the first level lines
/// its first wave up ahead of the player so that a newcomer meets it head on.
class MapCtl_Defence : public MapCtl_KillTarget {
public:
    void MissionStart() override;
    void InitLevelData() override;
    bool CreatAI(std::int32_t idxInWave, bool isFirstWave);

    std::int32_t CreatedCnt() const { return createdCnt; }

protected:
    const Map_DefenceData* LevelData() const override;
    bool CreateEnemy(std::int32_t idxInWave, bool isFirstWave) override;

private:
    const Map_DefenceData* defenceData = nullptr;
    std::int32_t createdCnt = 0;
};

} // namespace Zarn
