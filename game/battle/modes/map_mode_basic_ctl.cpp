/*
 * Carries a campaign battle from its first frame to its single result and turns kills into gold on
 * the HUD. Time-out, the player's destruction and surrender lead to MissionFailed, a win to
 * MissionCompleted; both test isFighting, log the result and call Finish, which clears that flag
 * so that later results return early. The spawn helpers combine birth-point tables, profiles and
 * the player's position into units that Game::Container() creates. Listeners added on the first
 * frame are removed on destruction, with _listening tying the two together.
 */
#include "game/battle/modes/map_mode_basic_ctl.h"

#include "engine/scene/game_object.h"
#include "game/battle/ai/ai_plane_gold_cfg_data.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/ai_wave.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/etc_unit_attr_utils.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/game_result.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/i_npc_action.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <cmath>

namespace Zarn {

namespace {

// Adding and removing a listener must use the same name, so both take it from these constants.
// Only kAIDestroyByMission brings a unit to its listener; the other three carry no argument.
constexpr const char* kAIDestroyByMission = "AIDestroyByMission";
constexpr const char* kAIDestroy = "AIDestroy";
constexpr const char* kPlayerDestroy = "PlayerDestroy";
constexpr const char* kSurrender = "Surrender";

// Without a table the result is 0, and RewardAfterAiDestroy then shows no gold.
std::int32_t AIPlaneGold(std::int32_t level) {
    const auto table = CfgDataCollection::GetAIPlaneGoldCfgData();
    return table ? table->GetAIPlaneGold(level) : 0;
}

// Falls back to a default vector while the units manager does not exist, so the spawn helpers need
// no check of their own.
engine::Vector3 PlayerPosition() {
    return BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3();
}

} // namespace

// Listeners go in before MissionStart, so a message sent while the mission starts already finds
// its handler.
void MapModeBasicCtl::OnFirstFrame() {
    Messenger<UnitManager*>::AddListener(kAIDestroyByMission, {this, &MapModeBasicCtl::OnAIDestroyByMission});
    Messenger<>::AddListener(kAIDestroy, {this, &MapModeBasicCtl::OnAIDestroy});
    Messenger<>::AddListener(kPlayerDestroy, {this, &MapModeBasicCtl::OnPlayerDestroy});
    Messenger<>::AddListener(kSurrender, {this, &MapModeBasicCtl::OnSurrender});
    _listening = true;
    MissionStart();
}

// An object destroyed before its first frame has no listeners, and the flag makes this return at
// once. Each removal repeats the name, argument type and method used in OnFirstFrame; a listener
// added there needs its counterpart here, or the messenger could call into a destroyed object.
void MapModeBasicCtl::OnObjectDestroyed() {
    if (!_listening)
        return;
    Messenger<UnitManager*>::RemoveListener(kAIDestroyByMission, {this, &MapModeBasicCtl::OnAIDestroyByMission});
    Messenger<>::RemoveListener(kAIDestroy, {this, &MapModeBasicCtl::OnAIDestroy});
    Messenger<>::RemoveListener(kPlayerDestroy, {this, &MapModeBasicCtl::OnPlayerDestroy});
    Messenger<>::RemoveListener(kSurrender, {this, &MapModeBasicCtl::OnSurrender});
    _listening = false;
}

void MapModeBasicCtl::MissionStart() {
    BaseMissionController::MissionStart();
}

// Timeout is virtual, so a derived controller can give the end of the clock another outcome than a
// loss.
void MapModeBasicCtl::OnFrame() {
    if (FightTimeMgr::Exist() && FightTimeMgr::Inst()->IsTimeOut())
        Timeout();
}

void MapModeBasicCtl::Timeout() {
    // The cause has to be noted before MissionFailed: that call clears isFighting through Finish,
    // and the same test made afterwards would skip the note.
    if (isFighting)
        FightStatusDataMgr::NoteLoss(FightStatusDataMgr::LossCause::TimeUp);
    MissionFailed();
}

void MapModeBasicCtl::MissionFailed() {
    if (!isFighting)
        return;
    // The event is recorded before Finish so that it is already in the collector when
    // CalcGameResult_Local runs.
    BattleEventsCollector::Inst().AddEvent_MissionResult(GameResult::Lose);
    Finish();
}

void MapModeBasicCtl::MissionCompleted() {
    if (!isFighting)
        return;
    BattleEventsCollector::Inst().AddEvent_MissionResult(GameResult::Win);
    Finish();
}

// Has no check of its own: a direct call closes the battle without a result event. The flag is
// cleared first, so anything below that leads back to MissionFailed or MissionCompleted returns
// there at once.
void MapModeBasicCtl::Finish() {
    isFighting = false;
    CancelInvoke();
    StopAllRoutines();
    if (BattleManager::Exist())
        BattleManager::Inst()->CalcGameResult_Local();
    SetEnabled(false);
}

// The reward is given here and not in OnAIDestroy because only this message tells which unit was
// destroyed.
void MapModeBasicCtl::OnAIDestroyByMission(UnitManager* unit) {
    RewardAfterAiDestroy(unit);
}

void MapModeBasicCtl::OnPlayerDestroy() {
    if (isFighting)
        FightStatusDataMgr::NoteLoss(FightStatusDataMgr::LossCause::ShotDown);
    MissionFailed();
}

void MapModeBasicCtl::OnSurrender() {
    if (isFighting)
        FightStatusDataMgr::NoteLoss(FightStatusDataMgr::LossCause::Surrendered);
    MissionFailed();
}

float MapModeBasicCtl::RewardScale() const {
    return basicLevelData != nullptr ? basicLevelData->rewardScale : 1.0f;
}

void MapModeBasicCtl::RewardAfterAiDestroy(UnitManager* unitManager) {
    // Kills that arrive after the result are neither logged nor paid.
    if (unitManager == nullptr || !isFighting)
        return;
    // Computer planes and ground units both tell the level they were made from.
    std::int32_t level = 0;
    // A unit whose action is of neither type keeps level 0, and the gold lookup and the log entry
    // then use that 0.
    if (const auto* plane = dynamic_cast<const AIPlaneAction*>(unitManager->Action.Get()))
        level = plane->GetAIId();
    else if (const auto* npc = dynamic_cast<const INpcAction*>(unitManager->Action.Get()))
        level = npc->GetAIId();
    std::int32_t gold = 0;
    BattleEventsCollector& log = BattleEventsCollector::Inst();
    if (unitManager->UnitType == UnitType::AIPlane) {
        gold = AIPlaneGold(level);
        log.AddEvent_UnitDestroy_AIPlane(level);
    } else {
        // Units other than computer planes are told apart by SpecificType. The log entry receives
        // the level, not the gold.
        switch (unitManager->SpecificType) {
        case SpecificType::BalloonBomb:
            gold = EtcUnitAttrUtils::GetKillEtcUnitRewardGold(SpecificType::BalloonBomb, level);
            log.AddEvent_UnitDestroy_BalloonBomb(level);
            break;
        case SpecificType::AAGun:
            gold = EtcUnitAttrUtils::GetKillEtcUnitRewardGold(SpecificType::AAGun, level);
            log.AddEvent_UnitDestroy_AAGun(level);
            break;
        case SpecificType::AAMissile:
            gold = EtcUnitAttrUtils::GetKillEtcUnitRewardGold(SpecificType::AAMissile, level);
            log.AddEvent_UnitDestroy_AAMissile(level);
            break;
        case SpecificType::RadarUnit:
            gold = EtcUnitAttrUtils::GetKillEtcUnitRewardGold(SpecificType::RadarUnit, level);
            log.AddEvent_UnitDestroy_RadarUnit(level);
            break;
        case SpecificType::Pilotless:
            // Paid from the computer-plane table, unlike the other cases of this switch, which ask
            // EtcUnitAttrUtils.
            gold = AIPlaneGold(level);
            log.AddEvent_UnitDestroy_Pilotless(level);
            break;
        // A type without a case leaves no log entry, and its gold stays 0, so nothing is shown.
        default:
            break;
        }
    }
    // The level's scale is applied last and the product rounded down: 25 gold at a scale of 1.5
    // gives 37.5 and shows 37.
    if (gold > 0)
        BattlefieldMsgNotifier::Inst()->DisplayRewardGold(
            static_cast<std::int32_t>(std::floor(RewardScale() * static_cast<float>(gold))));
}

float MapModeBasicCtl::FirstWaveDelay() {
    return BattlefieldMsgNotifier::FirstWaveWaitTime() + BattlefieldMsgNotifier::InfoTotalTime() +
           BattlefieldMsgNotifier::WaveStartDelayTime();
}

UnitHierarchyKeeper* MapModeBasicCtl::CreatePlayerPlane(const std::string& planeCode, std::uint8_t lifeCount) {
    const auto planes = ProfileMgr::PlaneProfile();
    const auto weapons = ProfileMgr::WeaponProfile();
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    const engine::Vector3 position = points ? points->GetPlayerPoint(GameMode, terrain) : engine::Vector3();
    const engine::Vector3 angle = points ? points->GetPlayerAngle(GameMode, terrain) : engine::Vector3();
    // A given code wins over the profile's current plane; with neither, the code passed on is
    // empty.
    const std::string plane = !planeCode.empty() ? planeCode : planes ? planes->CurrentPlane() : std::string();
    return Game::Container().CreatePlayerPlane(plane, weapons ? weapons->ActiveCannonTrim() : "",
                                               weapons ? weapons->ActiveMissileTrim() : "", position, angle, lifeCount);
}

UnitHierarchyKeeper* MapModeBasicCtl::SpawnEnemy(SpecificType type, std::int32_t level, std::int32_t index,
                                                 std::int32_t flag) {
    UnitPos unitPos(type, level);
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    // Both this lookup and the facing set in CreateFacingPlayer use the player's position at the
    // moment of the call, so an enemy spawned later follows where the player has moved.
    unitPos.position = points ? points->GetAIPoint(PlayerPosition(), GameMode, index) : engine::Vector3();
    unitPos.unitFlag = flag;
    return CreateFacingPlayer(std::move(unitPos));
}

void MapModeBasicCtl::SpawnWave(const AiWave& wave) {
    // The index runs on across entries instead of restarting: amounts of 2 and 3 give 1, 2 for the
    // first entry and 3, 4, 5 for the second, so no two planes of a wave ask for the same index.
    std::int32_t index = 1;
    for (const AiWaveUnit& entry : wave.unitList)
        for (std::int32_t i = 0; i < entry.amount; ++i)
            SpawnEnemy(SpecificType::Planes, entry.level, index++);
}

UnitHierarchyKeeper* MapModeBasicCtl::CreateFacingPlayer(UnitPos unitPos) {
    // The position must be final before this call, since the angle is derived from it. A unit
    // exactly at the player's position has no direction to look in and keeps the angle it came
    // with.
    const engine::Vector3 toPlayer = PlayerPosition() - unitPos.position;
    if (toPlayer.Magnitude() > 0.0f)
        unitPos.angle = engine::Quaternion::LookRotation(toPlayer).EulerAngles();
    return Game::Container().CreateUnit(unitPos);
}

void MapModeBasicCtl::StartLevelTimer() {
    FightTimeMgr::Inst()->Timing(basicLevelData ? static_cast<float>(basicLevelData->time) : 0.0f);
}

std::string MapModeBasicCtl::DefaultInfo() const {
    return LocalizeUtils::GetGameModeInfo(GameMode, {});
}

void MapModeBasicCtl::ShowBanner(const std::string& icon, const std::string& status, const std::string& info) {
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->RepeatUpdateDisplayTime();
    notifier->InitFightStatus(icon, status);
    notifier->DelayShowGameMode(LocalizeUtils::GetGameModeName(GameMode), info);
}

} // namespace Zarn
