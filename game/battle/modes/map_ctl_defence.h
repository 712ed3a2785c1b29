#pragma once

#include "engine/scene/routine.h"
#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>

namespace Zarn {

struct Map_DefenceData;

/// Campaign defence (301): a fixed number of enemies stays in the air around the player, each
/// one shot down is replaced three seconds later, and the mission is won at the level's target
/// of kills. No more planes than the target are ever created; the first level lines its first
/// wave up ahead of the player so that a newcomer meets it head on.
class MapCtl_Defence : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void InitLevelData() override;
    bool CreatAI(std::int32_t idxInWave, bool isFirstWave);
    void CreatAIAfterAIDestroy();

    std::int32_t Kills() const { return kills; }
    std::int32_t ExistAICnt() const { return existAICnt; }
    std::int32_t CreatedCnt() const { return createdCnt; }

protected:
    void OnAIDestroy() override;

private:
    const Map_DefenceData* defenceData = nullptr;
    std::int32_t existAICnt = 0;
    std::int32_t maxAICnt = 0;
    std::int32_t targetAICnt = 0;
    std::int32_t createdCnt = 0;
    std::int32_t kills = 0;

    engine::Routine CreateAIFirstWave(float delay);
};

} // namespace Zarn
