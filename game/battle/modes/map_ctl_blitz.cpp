#include "game/battle/modes/map_ctl_blitz.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr float kReplaceDelay = 3.0f;

} // namespace

void MapCtl_Blitz::InitLevelData() {
    blitzData = CfgDataCollection::GetTextCfg<MapBlitzDataMgr>()->GetBlitzData(missionID);
    basicLevelData = blitzData;
}

void MapCtl_Blitz::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    CreatePlayer();
    maxAICnt = blitzData ? blitzData->maxAiAmt : 0;
    targetAICnt = blitzData ? blitzData->tgtAiAmt : 0;
    kills = 0;
    StartRoutine(CreateAIFirstWave(FirstWaveDelay()));
    FightTimeMgr::Inst()->Timing(blitzData ? static_cast<float>(blitzData->time) : 0.0f);
    const engine::Value target(targetAICnt);
    ShowBanner("Plane_Versus_E", fmt::format("0/{}", targetAICnt),
               LocalizeUtils::GetGameModeInfo(GameMode, {&target, 1}));
}

engine::Routine MapCtl_Blitz::CreateAIFirstWave(float delay) {
    co_await engine::WaitForSeconds{delay};
    existAICnt = 0;
    for (std::int32_t i = 1; i <= maxAICnt; ++i) {
        CreatAI(i);
        co_await engine::NextFrame{};
    }
}

bool MapCtl_Blitz::CreatAI(std::int32_t idxInWave) {
    if (existAICnt >= maxAICnt)
        return false;
    SpawnEnemy(SpecificType::Planes, blitzData ? blitzData->aiLev : 0, idxInWave);
    ++existAICnt;
    return true;
}

void MapCtl_Blitz::CreatAIAfterAIDestroy() {
    if (CreatAI(1) && TextManager::Exist())
        TextManager::Inst()->ShowNewEnemyComing();
}

void MapCtl_Blitz::OnAIDestroy() {
    ++kills;
    --existAICnt;
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(fmt::format("{}/{}", kills, targetAICnt));
    if (kills < targetAICnt)
        Invoke("CreatAIAfterAIDestroy", kReplaceDelay, [this] { CreatAIAfterAIDestroy(); });
    else
        MissionCompleted();
}

} // namespace Zarn
