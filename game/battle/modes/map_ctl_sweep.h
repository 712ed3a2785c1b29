#pragma once

#include "engine/math/vector.h"
#include "engine/scene/routine.h"
#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>
#include <deque>

namespace Zarn {

struct Map_SweepData;

/// Campaign sweep (306): balloon bombs float over the terrain among escorting enemy planes, and
/// the level's number of balloons wins. Every destroyed balloon or plane brings a new one three
/// seconds later, chosen so that balloons stay on the field; a new balloon keeps clear of the
/// other enemies.
class MapCtl_Sweep : public MapModeBasicCtl {
public:
    static constexpr float kBalloonMinPlayerDistance = 2000.0f;
    static constexpr float kBalloonClearance = 200.0f;

    void MissionStart() override;
    void InitLevelData() override;
    void CreateAiPlane();
    void CreateBalloon();
    engine::Vector3 GetBalloonBombBirthPoint() const;
    static bool IsValidBalloonBombBirthPoint(engine::Vector3 position);
    void CreateAfterAIDestroy();

    std::int32_t CurrentKillCnt() const { return currentKillCnt; }

protected:
    void OnAIDestroyByMission(UnitManager* unit) override;

private:
    const Map_SweepData* sweepData = nullptr;
    std::int32_t targetCnt = 0;
    std::int32_t currentKillCnt = 0;
    std::deque<SpecificType> destroyAiTypeQueue;

    engine::Routine FirstWave(float delay);
};

} // namespace Zarn
