/*
 * Runs a mission that is won by shooting down a set number of balloon bombs. MissionStart loads
 * the level record and launches a routine that places the opening planes and balloons. From then
 * on OnAIDestroyByMission drives the mode, counting balloon kills and queueing the types of lost
 * units. A delayed CreateAfterAIDestroy takes a type from that queue and decides what to spawn
 * next. Without a level record the amounts fall back to 0.
 */
#include "game/battle/modes/map_ctl_sweep.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr float kReplaceDelay = 3.0f;

// Gives a default vector while no units manager exists.
engine::Vector3 PlayerPosition() {
    return BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3();
}

} // namespace

void MapCtl_Sweep::InitLevelData() {
    sweepData = CfgDataCollection::GetTextCfg<MapSweepDataMgr>()->GetSweepData(missionID);
    basicLevelData = sweepData;
}

void MapCtl_Sweep::MissionStart() {
    MapModeBasicCtl::MissionStart();
    // The record has to be in place before the target count, the clock and the opening wave read
    // it.
    InitLevelData();
    StartRoutine(FirstWave(FirstWaveDelay()));
    CreatePlayer();
    targetCnt = sweepData ? sweepData->killTgtAmt : 0;
    currentKillCnt = 0;
    FightTimeMgr::Inst()->Timing(sweepData ? static_cast<float>(sweepData->time) : 0.0f);
    const engine::Value target(targetCnt);
    ShowBanner("Icon_Balloonbomb", fmt::format("{}/{}", currentKillCnt, targetCnt),
               LocalizeUtils::GetGameModeInfo(GameMode, {&target, 1}));
}

// Makes one unit per frame, planes first, which spreads the cost of the opening wave: with
// aiPlaneAmt1 2 and tgtAmt1 3 the five units appear over five successive frames.
engine::Routine MapCtl_Sweep::FirstWave(float delay) {
    co_await engine::WaitForSeconds{delay};
    for (std::int32_t i = 0; i < (sweepData ? sweepData->aiPlaneAmt1 : 0); ++i) {
        CreateAiPlane();
        co_await engine::NextFrame{};
    }
    for (std::int32_t i = 0; i < (sweepData ? sweepData->tgtAmt1 : 0); ++i) {
        CreateBalloon();
        co_await engine::NextFrame{};
    }
}

void MapCtl_Sweep::CreateAiPlane() {
    const std::int32_t index = BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->EnemyUnitCount() : 0;
    SpawnEnemy(SpecificType::Planes, sweepData ? sweepData->aiPlaneLev : 0, index);
}

void MapCtl_Sweep::CreateBalloon() {
    UnitPos unitPos(SpecificType::BalloonBomb, sweepData ? sweepData->tgtLev : 0);
    // The flag marks a mission target: OnAIDestroyByMission counts only units whose flag is 1.
    unitPos.unitFlag = 1;
    unitPos.position = GetBalloonBombBirthPoint();
    Game::Container().CreateUnit(unitPos);
}

// Takes the first position offered by GetNearbyPositionList that passes the clearance test and
// varies its height by up to 150. If none passes, a random birth point shifted by up to 500 on x
// and z is used without that test, so a balloon still gets a place.
engine::Vector3 MapCtl_Sweep::GetBalloonBombBirthPoint() const {
    engine::Random& random = engine::Random::Shared();
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    if (!points)
        return engine::Vector3();
    for (engine::Vector3 candidate : points->GetNearbyPositionList(PlayerPosition(), kBalloonMinPlayerDistance)) {
        if (IsValidBalloonBombBirthPoint(candidate)) {
            candidate.y += static_cast<float>(random.Range(-150, 150));
            return candidate;
        }
    }
    engine::Vector3 point = points->GetRandomPoint();
    point.x += static_cast<float>(random.Range(-500, 500));
    point.z += static_cast<float>(random.Range(-500, 500));
    point.y += static_cast<float>(random.Range(-150, 150));
    engine::Log::Error("未找到合适的气球炸弹生成点");
    return point;
}

bool MapCtl_Sweep::IsValidBalloonBombBirthPoint(engine::Vector3 position) {
    if (!BattlefieldUnitsMgr::Exist())
        return true;
    const BattlefieldUnitsMgr* units = BattlefieldUnitsMgr::Inst();
    const Camp mine = units->PlayerCamp();
    for (const auto& ref : units->GetAllUnits()) {
        const UnitManager* unit = ref.Get();
        if (unit == nullptr || unit->Camp == mine)
            continue;
        const engine::Vector3 offset = unit->GetGameObject().GetTransform().GetPosition() - position;
        // Squared lengths avoid a square root: an enemy 150 away on x and 100 on z gives 32500,
        // below 40000, so the position is refused.
        if (offset.SqrMagnitude() < kBalloonClearance * kBalloonClearance)
            return false;
    }
    return true;
}

void MapCtl_Sweep::OnAIDestroyByMission(UnitManager* unit) {
    // The reward call precedes the checks, so it is also made for a unit lost after the fight has
    // ended.
    RewardAfterAiDestroy(unit);
    if (unit == nullptr || !isFighting)
        return;
    if (unit->UnitFlag == 1) {
        ++currentKillCnt;
        BattlefieldMsgNotifier::Inst()->UpdateFightStatus(fmt::format("{}/{}", currentKillCnt, targetCnt));
        if (currentKillCnt >= targetCnt) {
            // The winning kill leaves here, so it schedules no replacement.
            MissionCompleted();
            return;
        }
    }
    // The type is noted now because the delayed call gets no unit; entries are taken oldest first,
    // in the order of the kills.
    destroyAiTypeQueue.push_back(unit->SpecificType);
    Invoke("CreateAfterAIDestroy", kReplaceDelay, [this] { CreateAfterAIDestroy(); });
}

void MapCtl_Sweep::CreateAfterAIDestroy() {
    std::int32_t planes = 0;
    std::int32_t balloons = 0;
    if (BattlefieldUnitsMgr::Exist()) {
        const BattlefieldUnitsMgr* units = BattlefieldUnitsMgr::Inst();
        const Camp mine = units->PlayerCamp();
        for (const auto& ref : units->GetAllUnits()) {
            const UnitManager* unit = ref.Get();
            if (unit == nullptr || unit->Camp == mine)
                continue;
            planes += unit->SpecificType == SpecificType::Planes ? 1 : 0;
            balloons += unit->SpecificType == SpecificType::BalloonBomb ? 1 : 0;
        }
    }
    bool wasPlane = true;
    // An empty queue is treated as the loss of a plane.
    if (!destroyAiTypeQueue.empty()) {
        wasPlane = destroyAiTypeQueue.front() == SpecificType::Planes;
        destroyAiTypeQueue.pop_front();
    }
    const std::int32_t planeCap = sweepData ? sweepData->aiPlaneAmt2 : 0;
    const std::int32_t balloonCap = sweepData ? sweepData->tgtAmt2 : 0;
    // With caps of 3 planes and 5 balloons, a lost plane that leaves 2 planes and 4 balloons
    // brings a balloon, while a lost balloon that leaves 2 planes brings a plane. At 3 planes a
    // balloon comes whatever was lost.
    if (planes >= planeCap || (wasPlane && balloons < balloonCap)) {
        CreateBalloon();
        return;
    }
    CreateAiPlane();
    if (TextManager::Exist())
        TextManager::Inst()->ShowNewEnemyComing();
}

} // namespace Zarn
