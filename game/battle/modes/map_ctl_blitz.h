#pragma once

#include "game/battle/modes/map_ctl_kill_target.h"

#include <cstdint>

namespace Zarn {

struct Map_BlitzData;

/// Campaign blitz (304): like defence, but replacements never run out before the target is reached,
/// and every wave comes from the birth points.
class MapCtl_Blitz : public MapCtl_KillTarget {
public:
    void InitLevelData() override;
    bool CreatAI(std::int32_t idxInWave);

protected:
    const Map_DefenceData* LevelData() const override;
    bool CreateEnemy(std::int32_t idxInWave, bool isFirstWave) override;
    std::string BannerInfo() const override;

private:
    const Map_BlitzData* blitzData = nullptr;
};

} // namespace Zarn
