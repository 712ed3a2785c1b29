#pragma once

#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>

namespace Zarn {

struct DrGhostMissionWave;

/// Dr Ghost (351): an offline survival run through the numbered waves of "drGhostMission", some of
/// them led by Dr Ghost himself. Each wave comes around the player once the last one is wiped
/// out; the battle is won when the wave after the last would begin, and lost when the player's
/// plane goes down or the player gives up. The best wave reached is what the result reports.
class GameCtl_DrGhost : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void InitLevelData() override {}

    void NextWave();
    void DelayCreateAI();
    void CreateAI();
    void WaveCompleteOrMissionFinish();
    void ShowBossDialog();

    std::int32_t CurrentWave() const { return currentWave; }

protected:
    void OnAIDestroy() override;
    void OnAIDestroyByMission(UnitManager* unit) override;

private:
    std::int32_t currentWave = 0;
    const DrGhostMissionWave* curWaveData = nullptr;

    void UIMsgAtStart();
};

} // namespace Zarn
