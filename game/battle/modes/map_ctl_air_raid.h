#pragma once

#include "engine/math/vector.h"
#include "engine/scene/routine.h"
#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>
#include <map>

namespace Zarn {

struct Map_AirRaidData;

/// Campaign air raid (308): the player attacks a ground position. The level places anti-aircraft
/// guns, missile sites and radars on the terrain and names how many of which types must fall;
/// enemy planes defend the position and are replaced as they fall, up to a total per level. The
/// mission is won when every target count is reached.
class MapCtl_AirRaid : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void InitLevelData() override;
    void CreateOneAiPlane(std::int32_t idx);
    void CreateAiPlaneDelay();
    void AddKilledAmt(SpecificType sType);

    const std::map<SpecificType, std::int32_t>& KilledAmt() const { return killedAmt; }
    std::int32_t RestAiPlaneAmt() const { return restAiPlaneAmt; }
    engine::Vector3 AiBasePoint() const { return aiBasePoint; }

protected:
    void OnAIDestroyByMission(UnitManager* unit) override;

private:
    const Map_AirRaidData* levelData = nullptr;
    std::map<SpecificType, std::int32_t> targetAmt;
    std::map<SpecificType, std::int32_t> killedAmt;
    std::int32_t restAiPlaneAmt = 0;
    engine::Vector3 aiBasePoint;

    engine::Routine CreateInitAi(float delay);
    engine::Routine CreateEtcAI(float delay);
    engine::Routine CreateAIPlaneWave();
    void UIMsgAtStart();
};

} // namespace Zarn
