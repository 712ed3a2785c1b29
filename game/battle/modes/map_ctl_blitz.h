#pragma once

#include "engine/scene/routine.h"
#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>

namespace Zarn {

struct Map_BlitzData;

/// Campaign blitz (304): like defence, a fixed number of enemies stays in the air and the level's
/// target of kills wins, but replacements never run out before the target is reached, and every
/// wave comes from the birth points.
class MapCtl_Blitz : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void InitLevelData() override;
    bool CreatAI(std::int32_t idxInWave);
    void CreatAIAfterAIDestroy();

    std::int32_t Kills() const { return kills; }
    std::int32_t ExistAICnt() const { return existAICnt; }

protected:
    void OnAIDestroy() override;

private:
    const Map_BlitzData* blitzData = nullptr;
    std::int32_t existAICnt = 0;
    std::int32_t maxAICnt = 0;
    std::int32_t targetAICnt = 0;
    std::int32_t kills = 0;

    engine::Routine CreateAIFirstWave(float delay);
};

} // namespace Zarn
