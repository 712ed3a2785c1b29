/*
 * Keeps a set number of enemy planes in play until enough have been shot down. The first wave
 * requests maxAICnt planes, and each loss below the target schedules one more request; derived
 * classes answer these in CreateEnemy and must raise existAICnt for the planes they create.
 */
#include "game/battle/modes/map_ctl_kill_target.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/map_level_data.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr float kReplaceDelay = 3.0f;

} // namespace

void MapCtl_KillTarget::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    CreatePlayer();
    const Map_DefenceData* data = LevelData();
    maxAICnt = data ? data->maxAiAmt : 0;
    targetAICnt = data ? data->tgtAiAmt : 0;
    kills = 0;
    StartRoutine(CreateAIFirstWave(FirstWaveDelay()));
    StartLevelTimer();
    ShowBanner("Plane_Versus_E", fmt::format("0/{}", targetAICnt), BannerInfo());
}

engine::Routine MapCtl_KillTarget::CreateAIFirstWave(float delay) {
    co_await engine::WaitForSeconds{delay};
    existAICnt = 0;
    // Indices start at 1, and one plane is requested per frame.
    for (std::int32_t i = 1; i <= maxAICnt; ++i) {
        CreateEnemy(i, true);
        co_await engine::NextFrame{};
    }
}

void MapCtl_KillTarget::SpawnAtBirthPoint(std::int32_t idxInWave) {
    const Map_DefenceData* data = LevelData();
    SpawnEnemy(SpecificType::Planes, data ? data->aiLev : 0, idxInWave);
    ++existAICnt;
}

void MapCtl_KillTarget::CreatAIAfterAIDestroy() {
    // CreateEnemy may refuse, and then no arrival is announced.
    if (CreateEnemy(1, false) && TextManager::Exist())
        TextManager::Inst()->ShowNewEnemyComing();
}

void MapCtl_KillTarget::OnAIDestroy() {
    ++kills;
    // Lowered before the replacement is requested, because the limits in CreateEnemy compare this
    // count with maxAICnt.
    --existAICnt;
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(fmt::format("{}/{}", kills, targetAICnt));
    if (kills < targetAICnt)
        Invoke("CreatAIAfterAIDestroy", kReplaceDelay, [this] { CreatAIAfterAIDestroy(); });
    else
        MissionCompleted();
}

} // namespace Zarn
