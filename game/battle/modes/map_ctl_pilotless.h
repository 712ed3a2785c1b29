#pragma once

#include "engine/scene/routine.h"
#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>

namespace Zarn {

struct Map_PilotlessData;

/// Campaign pilotless (307): enemy planes and pilotless drones fly against the player, some of
/// them marked as objectives; the level's number of marked planes and of marked drones wins.
/// Every plane or drone that falls comes back as one of its kind three seconds later.
class MapCtl_Pilotless : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void InitLevelData() override;
    void CreateOneAiPlane(bool firstWave);
    void CreateOnePilotless(bool firstWave);
    void CreateOneAiPlaneDelay();
    void CreateOnePilotlessDelay();
    void UpdateFightStatus();

    std::int32_t CurrentKillPlaneCnt() const { return currentKillPlaneCnt; }
    std::int32_t CurrentKillPilotlessCnt() const { return currentKillPilotlessCnt; }
    std::int32_t ExistTargetPlaneCnt() const { return existTargetPlaneCnt; }
    std::int32_t ExistTargetPilotlessCnt() const { return existTargetPlilotlessCnt; }

protected:
    void OnAIDestroyByMission(UnitManager* unit) override;

private:
    const Map_PilotlessData* pilotlessData = nullptr;
    std::int32_t targetPlaneCnt = 0;
    std::int32_t currentKillPlaneCnt = 0;
    std::int32_t targetPlilotlessCnt = 0;
    std::int32_t currentKillPilotlessCnt = 0;
    std::int32_t existTargetPlaneCnt = 0;
    std::int32_t existTargetPlilotlessCnt = 0;

    engine::Routine CreateFirstWave(float delay);
    engine::Routine CreateFirstWave_AIPlane(float delay);
    engine::Routine CreateFirstWave_Pilotless(float delay);
    /// One unit of `type` at `level` near the player, marked when `marked`.
    void CreateOne(SpecificType type, std::int32_t level, bool marked);
};

} // namespace Zarn
