#include "game/battle/modes/map_ctl_boss.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr float kCreateDelay = 0.5f;

} // namespace

std::int32_t MapCtl_Boss::MaxWave() const {
    return bossData ? bossData->MaxWave() : 0;
}

std::string MapCtl_Boss::BossName() const {
    return LocalizeUtils::GetBossName(missionID);
}

void MapCtl_Boss::InitLevelData() {
    bossData = CfgDataCollection::GetTextCfg<MapBossDataMgr>()->GetBossData(missionID);
    basicLevelData = bossData;
}

void MapCtl_Boss::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    Invoke("NextWave", FirstWaveDelay(), [this] { NextWave(); });
    CreatePlayer();
    FightTimeMgr::Inst()->Timing(bossData ? static_cast<float>(bossData->time) : 0.0f);
    const engine::Value name(BossName());
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->RepeatUpdateDisplayTime();
    notifier->InitFightStatus("Icon_Wave", fmt::format("1/{}", MaxWave()));
    notifier->DelayShowGameMode(BossName(), LocalizeUtils::GetGameModeInfo(GameMode, {&name, 1}));
}

void MapCtl_Boss::NextWave() {
    if (!isFighting)
        return;
    ++currentWave;
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->UpdateFightStatus(fmt::format("{}/{}", currentWave, MaxWave()));
    if (currentWave < MaxWave()) {
        notifier->ShowWaveInfo(currentWave, 0.0f);
        DelayCreateAI();
        return;
    }
    const engine::Value name(BossName());
    notifier->ShowGameInfoUseGameModeRes(fmt::format("{} {}", LanguageManager::GetValue("Wave"), currentWave),
                                         LanguageManager::GetValue("BossComing", {&name, 1}), 0.0f);
    CreateAI();
}

void MapCtl_Boss::DelayCreateAI() {
    Invoke("CreateAI", kCreateDelay, [this] { CreateAI(); });
}

void MapCtl_Boss::CreateAI() {
    if (bossData == nullptr || currentWave < 1 || currentWave > MaxWave())
        return;
    SpawnWave(bossData->waveList[currentWave - 1]);
    if (currentWave != MaxWave())
        return;
    UnitPos boss(SpecificType::BossPlanes, bossData->bossID);
    boss.alias = BossName();
    const engine::Vector3 player =
        BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3();
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    boss.position = points ? points->GetAIPoint(player, GameMode, 1) : engine::Vector3();
    // The boss starts level: it looks at the player across the horizontal plane only.
    const engine::Vector3 toPlayer{player.x - boss.position.x, 0.0f, player.z - boss.position.z};
    if (toPlayer.Magnitude() > 0.0f)
        boss.angle = engine::Quaternion::LookRotation(toPlayer).EulerAngles();
    Game::Container().CreateUnit(boss);
}

void MapCtl_Boss::OnAIDestroy() {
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
