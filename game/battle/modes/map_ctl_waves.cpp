/*
 * Chains the waves of a level through named delayed calls. NextWave raises the counter and
 * announces the wave, CreateAI spawns it shortly after, and OnAIDestroy either schedules the next
 * NextWave or completes the mission once no enemy is left. The counter starts at 0, so the first
 * NextWave makes it 1.
 */
#include "game/battle/modes/map_ctl_waves.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/units/battlefield_units_mgr.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr float kCreateDelay = 0.5f;

} // namespace

std::int32_t MapCtl_Waves::MaxWave() const {
    const Map_SurvivalData* data = LevelData();
    return data ? data->MaxWave() : 0;
}

void MapCtl_Waves::MissionStart() {
    MapModeBasicCtl::MissionStart();
    // This virtual call lets the derived mode load its own record before any wave needs it.
    InitLevelData();
    Invoke("NextWave", FirstWaveDelay(), [this] { NextWave(); });
}

void MapCtl_Waves::NextWave() {
    // The call arrives delayed, so the fight may have ended meanwhile.
    if (!isFighting)
        return;
    ++currentWave;
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(fmt::format("{}/{}", currentWave, MaxWave()));
    StartWave();
}

void MapCtl_Waves::StartWave() {
    BattlefieldMsgNotifier::Inst()->ShowWaveInfo(currentWave, 0.0f);
    DelayCreateAI();
}

void MapCtl_Waves::DelayCreateAI() {
    Invoke("CreateAI", kCreateDelay, [this] { CreateAI(); });
}

void MapCtl_Waves::CreateAI() {
    const Map_SurvivalData* data = LevelData();
    if (data == nullptr || currentWave < 1 || currentWave > MaxWave())
        return;
    // Waves count from 1 but the list from 0: wave 1 is waveList[0].
    SpawnWave(data->waveList[currentWave - 1]);
}

void MapCtl_Waves::OnAIDestroy() {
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
