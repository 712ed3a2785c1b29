/*
 * Adds a boss plane and its announcement to the wave sequence of MapCtl_Waves. Waves before the
 * last go to the base's StartWave. The last one is handled here: StartWave shows the announcement
 * and calls CreateAI straight away, which runs the base's CreateAI and then creates the boss near
 * the player.
 */
#include "game/battle/modes/map_ctl_boss.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {

std::string MapCtl_Boss::BossName() const {
    return LocalizeUtils::GetBossName(missionID);
}

void MapCtl_Boss::InitLevelData() {
    bossData = CfgDataCollection::GetTextCfg<MapBossDataMgr>()->GetBossData(missionID);
    basicLevelData = bossData;
}

const Map_SurvivalData* MapCtl_Boss::LevelData() const {
    return bossData;
}

void MapCtl_Boss::MissionStart() {
    MapCtl_Waves::MissionStart();
    CreatePlayer();
    StartLevelTimer();
    const engine::Value name(BossName());
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->RepeatUpdateDisplayTime();
    notifier->InitFightStatus("Icon_Wave", fmt::format("1/{}", MaxWave()));
    notifier->DelayShowGameMode(BossName(), LocalizeUtils::GetGameModeInfo(GameMode, {&name, 1}));
}

// With five waves, waves 1 to 4 take the base path and wave 5 falls through to the announcement.
void MapCtl_Boss::StartWave() {
    if (currentWave < MaxWave()) {
        MapCtl_Waves::StartWave();
        return;
    }
    const engine::Value name(BossName());
    BattlefieldMsgNotifier::Inst()->ShowGameInfoUseGameModeRes(
        fmt::format("{} {}", LanguageManager::GetValue("Wave"), currentWave),
        LanguageManager::GetValue("BossComing", {&name, 1}), 0.0f);
    CreateAI();
}

void MapCtl_Boss::CreateAI() {
    MapCtl_Waves::CreateAI();
    // Waves before the last stop here after the base's part. The lower bound also keeps a wave
    // number of 0 from matching a MaxWave of 0.
    if (bossData == nullptr || currentWave < 1 || currentWave != MaxWave())
        return;
    UnitPos boss(SpecificType::BossPlanes, bossData->bossID);
    boss.alias = BossName();
    const engine::Vector3 player =
        BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3();
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    boss.position = points ? points->GetAIPoint(player, GameMode, 1) : engine::Vector3();
    // The boss starts level: it looks at the player across the horizontal plane only.
    const engine::Vector3 toPlayer{player.x - boss.position.x, 0.0f, player.z - boss.position.z};
    // If the boss is directly above or below the player, the flattened direction has zero length
    // and gives no heading, so the angle keeps its initial value.
    if (toPlayer.Magnitude() > 0.0f)
        boss.angle = engine::Quaternion::LookRotation(toPlayer).EulerAngles();
    Game::Container().CreateUnit(boss);
}

} // namespace Zarn
