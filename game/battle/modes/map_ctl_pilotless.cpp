/*
 * Runs a mission with two separate kill targets, one for planes and one for drones, where only
 * marked units count. MissionStart resets the counters and starts a routine that creates the
 * planes and then the drones, one per frame. OnAIDestroyByMission credits marked kills and
 * schedules a replacement of the same type, and the create methods decide when it appears whether
 * it is marked. The counters of living marked units and of kills tie the two halves together, so
 * each mark must be counted up on creation and down on destruction.
 */
#include "game/battle/modes/map_ctl_pilotless.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

#include <array>

namespace Zarn {

namespace {

constexpr float kReplaceDelay = 3.0f;

std::int32_t EnemyCount() {
    return BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->EnemyUnitCount() : 0;
}

} // namespace

void MapCtl_Pilotless::InitLevelData() {
    pilotlessData = CfgDataCollection::GetTextCfg<MapPilotlessDataMgr>()->GetPilotlessData(missionID);
    basicLevelData = pilotlessData;
}

void MapCtl_Pilotless::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    targetPlaneCnt = pilotlessData ? pilotlessData->targetPlaneAmt : 0;
    targetPlilotlessCnt = pilotlessData ? pilotlessData->targetPilotlessAmt : 0;
    // Must be zero before the first wave, which marks units by comparing the living marked count
    // with the level's initial amounts.
    currentKillPlaneCnt = currentKillPilotlessCnt = existTargetPlaneCnt = existTargetPlilotlessCnt = 0;
    CreatePlayer();
    FightTimeMgr::Inst()->Timing(pilotlessData ? static_cast<float>(pilotlessData->time) : 0.0f);
    StartRoutine(CreateFirstWave(FirstWaveDelay()));
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->RepeatUpdateDisplayTime();
    notifier->InitFightStatus("Plane_Versus_E", fmt::format("0/{}", targetPlaneCnt), "Icon_UAV",
                              fmt::format("0/{}", targetPlilotlessCnt));
    const std::array<engine::Value, 2> args{engine::Value(targetPlaneCnt), engine::Value(targetPlilotlessCnt)};
    notifier->DelayShowGameMode(LocalizeUtils::GetGameModeName(GameMode),
                                LocalizeUtils::GetGameModeInfo(GameMode, args));
}

engine::Routine MapCtl_Pilotless::CreateFirstWave(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The drones start only after the last plane, because each routine is awaited.
    co_await StartRoutine(CreateFirstWave_AIPlane(0.0f));
    co_await StartRoutine(CreateFirstWave_Pilotless(0.0f));
}

engine::Routine MapCtl_Pilotless::CreateFirstWave_AIPlane(float delay) {
    co_await engine::WaitForSeconds{delay};
    const std::int32_t count = pilotlessData ? pilotlessData->aiPlaneAmt : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        CreateOneAiPlane(true);
        co_await engine::NextFrame{};
    }
}

engine::Routine MapCtl_Pilotless::CreateFirstWave_Pilotless(float delay) {
    co_await engine::WaitForSeconds{delay};
    const std::int32_t count = pilotlessData ? pilotlessData->pilotlessPlaneAmt : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        CreateOnePilotless(true);
        co_await engine::NextFrame{};
    }
}

void MapCtl_Pilotless::CreateOne(SpecificType type, std::int32_t level, bool marked) {
    // The current enemy count serves as the spawn index, and the mark travels as unit flag 1,
    // which OnAIDestroyByMission tests.
    SpawnEnemy(type, level, EnemyCount(), marked ? 1 : 0);
}

void MapCtl_Pilotless::CreateOneAiPlane(bool firstWave) {
    if (pilotlessData == nullptr)
        return;
    // The first wave is limited by the initial amount alone. Later planes need a free place among
    // the living marked ones and a kill still uncovered: with a target of 5, a maximum of 3, 2
    // alive and 2 killed, the new plane is marked, since 2 < 3 and 4 < 5. With 3 killed the sum is
    // 5, and it comes unmarked.
    const bool marked = firstWave ? existTargetPlaneCnt < pilotlessData->aiTgtPlaneInitAmt
                                  : existTargetPlaneCnt < pilotlessData->aiTgtPlaneMaxAmt &&
                                        existTargetPlaneCnt + currentKillPlaneCnt < targetPlaneCnt;
    if (marked)
        ++existTargetPlaneCnt;
    CreateOne(SpecificType::Planes, pilotlessData->aiPlaneLev, marked);
}

void MapCtl_Pilotless::CreateOnePilotless(bool firstWave) {
    if (pilotlessData == nullptr)
        return;
    // Same rule as for planes, but with the drones' own counters and limits, so a shortage of one
    // kind is not made up by the other.
    const bool marked = firstWave ? existTargetPlilotlessCnt < pilotlessData->pilotlessTgtInitAmt
                                  : existTargetPlilotlessCnt < pilotlessData->pilotlessTgtMaxAmt &&
                                        existTargetPlilotlessCnt + currentKillPilotlessCnt < targetPlilotlessCnt;
    if (marked)
        ++existTargetPlilotlessCnt;
    CreateOne(SpecificType::Pilotless, pilotlessData->pilotlessPlaneLev, marked);
}

void MapCtl_Pilotless::CreateOneAiPlaneDelay() {
    CreateOneAiPlane(false);
    if (TextManager::Exist())
        TextManager::Inst()->ShowNewEnemyComing();
}

void MapCtl_Pilotless::CreateOnePilotlessDelay() {
    CreateOnePilotless(false);
    if (TextManager::Exist())
        TextManager::Inst()->ShowNewEnemyComing();
}

void MapCtl_Pilotless::UpdateFightStatus() {
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(
        fmt::format("{}/{}", currentKillPlaneCnt, targetPlaneCnt),
        fmt::format("{}/{}", currentKillPilotlessCnt, targetPlilotlessCnt));
}

void MapCtl_Pilotless::OnAIDestroyByMission(UnitManager* unit) {
    RewardAfterAiDestroy(unit);
    // Kills after the fight has ended are still passed to RewardAfterAiDestroy, but bring no
    // replacement and no score.
    if (unit == nullptr || !isFighting)
        return;
    if (unit->SpecificType == SpecificType::Planes) {
        if (unit->UnitFlag == 1) {
            ++currentKillPlaneCnt;
            // The place is freed now, three seconds before the replacement looks at it.
            --existTargetPlaneCnt;
        }
        Invoke("CreateOneAiPlaneDelay", kReplaceDelay, [this] { CreateOneAiPlaneDelay(); });
    } else if (unit->SpecificType == SpecificType::Pilotless) {
        if (unit->UnitFlag == 1) {
            ++currentKillPilotlessCnt;
            --existTargetPlilotlessCnt;
        }
        Invoke("CreateOnePilotlessDelay", kReplaceDelay, [this] { CreateOnePilotlessDelay(); });
    }
    UpdateFightStatus();
    if (currentKillPlaneCnt >= targetPlaneCnt && currentKillPilotlessCnt >= targetPlilotlessCnt)
        MissionCompleted();
}

} // namespace Zarn
