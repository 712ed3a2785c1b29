/*
 * Runs the kill-target mission with a cap on the total number of planes created as well as on
 * those alive. The inherited first wave and replacements both arrive at CreatAI through
 * CreateEnemy, which passes on whether a plane belongs to the first wave.
 */
#include "game/battle/modes/map_ctl_defence.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

namespace {

constexpr float kLineAhead = 3500.0f;
constexpr float kLineSpacing = 300.0f;

} // namespace

void MapCtl_Defence::InitLevelData() {
    defenceData = CfgDataCollection::GetTextCfg<MapDefenceDataMgr>()->GetDefenceData(missionID);
    basicLevelData = defenceData;
}

const Map_DefenceData* MapCtl_Defence::LevelData() const {
    return defenceData;
}

void MapCtl_Defence::MissionStart() {
    createdCnt = 0;
    MapCtl_KillTarget::MissionStart();
}

bool MapCtl_Defence::CreatAI(std::int32_t idxInWave, bool isFirstWave) {
    // With a target of 10 and 4 allowed alive, the first wave creates 4 and replacements add 6;
    // later requests return false.
    if (createdCnt >= targetAICnt || existAICnt >= maxAICnt)
        return false;
    if (isFirstWave && defenceData != nullptr && defenceData->level == 1 && BattlefieldUnitsMgr::Exist() &&
        BattlefieldUnitsMgr::Inst()->Player() != nullptr) {
        // The first level's first wave stands in a line ahead, at the player's height.
        const engine::Transform& player = BattlefieldUnitsMgr::Inst()->Player()->GetTransform();
        const engine::Vector3 origin = player.GetPosition();
        // Plane 1 is straight ahead, plane 2 is 300 units to its right and plane 3 is 600.
        const engine::Vector3 ahead = origin + player.Forward() * kLineAhead +
                                      player.Right() * (kLineSpacing * static_cast<float>(idxInWave - 1));
        UnitPos unitPos(SpecificType::Planes, defenceData->aiLev);
        unitPos.position = {ahead.x, origin.y, ahead.z};
        CreateFacingPlayer(std::move(unitPos));
        // SpawnAtBirthPoint counts its own plane as alive, so only this branch has to.
        ++existAICnt;
    } else {
        SpawnAtBirthPoint(idxInWave);
    }
    ++createdCnt;
    return true;
}

bool MapCtl_Defence::CreateEnemy(std::int32_t idxInWave, bool isFirstWave) {
    return CreatAI(idxInWave, isFirstWave);
}

} // namespace Zarn
