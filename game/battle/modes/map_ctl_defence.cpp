#include "game/battle/modes/map_ctl_defence.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr float kReplaceDelay = 3.0f;
constexpr float kLineAhead = 3500.0f;
constexpr float kLineSpacing = 300.0f;

} // namespace

void MapCtl_Defence::InitLevelData() {
    defenceData = CfgDataCollection::GetTextCfg<MapDefenceDataMgr>()->GetDefenceData(missionID);
    basicLevelData = defenceData;
}

void MapCtl_Defence::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    CreatePlayer();
    maxAICnt = defenceData ? defenceData->maxAiAmt : 0;
    targetAICnt = defenceData ? defenceData->tgtAiAmt : 0;
    kills = 0;
    createdCnt = 0;
    StartRoutine(CreateAIFirstWave(FirstWaveDelay()));
    FightTimeMgr::Inst()->Timing(defenceData ? static_cast<float>(defenceData->time) : 0.0f);
    ShowBanner("Plane_Versus_E", fmt::format("0/{}", targetAICnt));
}

engine::Routine MapCtl_Defence::CreateAIFirstWave(float delay) {
    co_await engine::WaitForSeconds{delay};
    existAICnt = 0;
    for (std::int32_t i = 1; i <= maxAICnt; ++i) {
        CreatAI(i, true);
        co_await engine::NextFrame{};
    }
}

bool MapCtl_Defence::CreatAI(std::int32_t idxInWave, bool isFirstWave) {
    if (createdCnt >= targetAICnt || existAICnt >= maxAICnt)
        return false;
    if (isFirstWave && defenceData != nullptr && defenceData->level == 1 && BattlefieldUnitsMgr::Exist() &&
        BattlefieldUnitsMgr::Inst()->Player() != nullptr) {
        // The first level's first wave stands in a line ahead, at the player's height.
        const engine::Transform& player = BattlefieldUnitsMgr::Inst()->Player()->GetTransform();
        const engine::Vector3 origin = player.GetPosition();
        const engine::Vector3 ahead = origin + player.Forward() * kLineAhead +
                                      player.Right() * (kLineSpacing * static_cast<float>(idxInWave - 1));
        UnitPos unitPos(SpecificType::Planes, defenceData->aiLev);
        unitPos.position = {ahead.x, origin.y, ahead.z};
        CreateFacingPlayer(std::move(unitPos));
    } else {
        SpawnEnemy(SpecificType::Planes, defenceData ? defenceData->aiLev : 0, idxInWave);
    }
    ++existAICnt;
    ++createdCnt;
    return true;
}

void MapCtl_Defence::CreatAIAfterAIDestroy() {
    if (CreatAI(1, false) && TextManager::Exist())
        TextManager::Inst()->ShowNewEnemyComing();
}

void MapCtl_Defence::OnAIDestroy() {
    ++kills;
    --existAICnt;
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(fmt::format("{}/{}", kills, targetAICnt));
    if (kills < targetAICnt)
        Invoke("CreatAIAfterAIDestroy", kReplaceDelay, [this] { CreatAIAfterAIDestroy(); });
    else
        MissionCompleted();
}

} // namespace Zarn
