#include "game/battle/modes/map_ctl_survival.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr float kCreateDelay = 0.5f;

} // namespace

std::int32_t MapCtl_Survival::MaxWave() const {
    return survivalData ? survivalData->MaxWave() : 0;
}

void MapCtl_Survival::InitLevelData() {
    survivalData = CfgDataCollection::GetTextCfg<MapSurvivalDataMgr>()->GetSurvivalData(missionID);
    basicLevelData = survivalData;
}

void MapCtl_Survival::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    Invoke("NextWave", FirstWaveDelay(), [this] { NextWave(); });
    FightTimeMgr::Inst()->Timing(survivalData ? static_cast<float>(survivalData->time) : 0.0f);
    CreatePlayer();
    const engine::Value waves(MaxWave());
    ShowBanner("Icon_Wave", fmt::format("{}/{}", currentWave, MaxWave()),
               LocalizeUtils::GetGameModeInfo(GameMode, {&waves, 1}));
}

void MapCtl_Survival::NextWave() {
    if (!isFighting)
        return;
    ++currentWave;
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->UpdateFightStatus(fmt::format("{}/{}", currentWave, MaxWave()));
    notifier->ShowWaveInfo(currentWave, 0.0f);
    DelayCreateAI();
}

void MapCtl_Survival::DelayCreateAI() {
    Invoke("CreateAI", kCreateDelay, [this] { CreateAI(); });
}

void MapCtl_Survival::CreateAI() {
    if (survivalData == nullptr || currentWave < 1 || currentWave > MaxWave())
        return;
    SpawnWave(survivalData->waveList[currentWave - 1]);
}

void MapCtl_Survival::OnAIDestroy() {
    if (BattlefieldUnitsMgr::Exist() && BattlefieldUnitsMgr::Inst()->IsPlayerEnemyExist())
        return;
    if (currentWave >= MaxWave()) {
        MissionCompleted();
        return;
    }
    const float pause = BattlefieldMsgNotifier::XpTotalTime() + BattlefieldMsgNotifier::WaveFixedWaitTime();
    BattlefieldMsgNotifier::Inst()->ShowWaveCompeleteInfo(currentWave, pause);
    Invoke("NextWave", pause + BattlefieldMsgNotifier::InfoTotalTime() + BattlefieldMsgNotifier::WaveStartDelayTime(),
           [this] { NextWave(); });
}

} // namespace Zarn
