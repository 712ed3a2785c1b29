/*
 * Runs the battle as a loop of delayed calls. NextWave advances the counter and looks up the wave,
 * CreateAI spawns it shortly after, and the destruction of its units leads to
 * WaveCompleteOrMissionFinish, which schedules NextWave again once no enemy is left. currentWave
 * and curWaveData carry the wave from step to step, so NextWave has to set both before CreateAI or
 * ShowBossDialog reads them. The steps that move the run on check isFighting when they fire,
 * because the battle may end while a call is pending.
 */
#include "game/battle/modes/game_ctl_dr_ghost.h"

#include "engine/base/log.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/tutorial/story/story_drama_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr float kCreateDelay = 0.5f;
constexpr float kBossDialogDelay = 1.0f;

std::shared_ptr<DrGhostMissionCfgData> Waves() {
    return CfgDataCollection::GetTextCfg<DrGhostMissionCfgData>();
}

std::string DrGhostName() {
    return LanguageManager::GetValue("DrGhost");
}

} // namespace

void GameCtl_DrGhost::MissionStart() {
    MapModeBasicCtl::MissionStart();
    // The player's plane comes before the first wave is scheduled, since CreateAI places the boss
    // relative to the player's position.
    CreatePlayer();
    Invoke("NextWave", FirstWaveDelay(), [this] { NextWave(); });
    UIMsgAtStart();
}

void GameCtl_DrGhost::UIMsgAtStart() {
    // No time limit: the clock counts the run up, and the board ranks by it.
    ShowBanner("Icon_Wave", "1");
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus("1");
    StartLevelTimer();
}

void GameCtl_DrGhost::NextWave() {
    if (!isFighting)
        return;
    // The counter starts at 0, so the first call begins wave 1. With a MaxWave() of 10, the
    // eleventh call finds 11 > 10 and completes the mission.
    ++currentWave;
    if (currentWave > Waves()->MaxWave()) {
        MissionCompleted();
        return;
    }
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->UpdateFightStatus(std::to_string(currentWave));
    curWaveData = Waves()->GetWaveData(currentWave);
    // A wave without data is still announced as a plain wave; CreateAI later finds nothing to
    // spawn for it and moves on.
    if (curWaveData == nullptr || curWaveData->bossID < 1) {
        notifier->ShowWaveInfo(currentWave, 0.0f);
    } else {
        // The name needs a variable of its own because the argument list below takes its address.
        const engine::Value name(DrGhostName());
        notifier->ShowGameInfoUseGameModeRes(fmt::format("{} {}", LanguageManager::GetValue("Wave"), currentWave),
                                             LanguageManager::GetValue("BossComing", {&name, 1}), 0.0f);
    }
    DelayCreateAI();
}

void GameCtl_DrGhost::DelayCreateAI() {
    Invoke("CreateAI", kCreateDelay, [this] { CreateAI(); });
}

void GameCtl_DrGhost::CreateAI() {
    if (!isFighting)
        return;
    std::int32_t planes = 0;
    if (curWaveData != nullptr) {
        // The index runs on across the entries: amounts of 2 and 3 give the planes 1, 2 and then
        // 3, 4, 5. An amount of zero or less spawns nothing.
        for (const AiWaveUnit& entry : curWaveData->wave.unitList)
            for (std::int32_t i = 0; i < entry.amount; ++i)
                SpawnEnemy(SpecificType::Planes, entry.level, ++planes);
        if (curWaveData->bossID > 0) {
            UnitPos boss(SpecificType::BossPlanes, curWaveData->bossID);
            boss.alias = DrGhostName();
            const engine::Vector3 player =
                BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3();
            const auto points = CfgDataCollection::GetBirthPointCfgData();
            boss.position = points ? points->GetAIPoint(player, GameMode, 1) : engine::Vector3();
            // The boss starts level: it looks at the player across the horizontal plane only.
            const engine::Vector3 toPlayer{player.x - boss.position.x, 0.0f, player.z - boss.position.z};
            // With no distance across the plane there is no direction to look in, so the boss
            // keeps the angle UnitPos gave him.
            if (toPlayer.Magnitude() > 0.0f)
                boss.angle = engine::Quaternion::LookRotation(toPlayer).EulerAngles();
            Game::Container().CreateUnit(boss);
            Invoke("ShowBossDialog", kBossDialogDelay, [this] { ShowBossDialog(); });
        }
    }
    // A missing or empty wave has no unit whose destruction would call for the next wave, so the
    // run has to be moved on from here or it would stall.
    if (planes == 0) {
        engine::Log::Warning(fmt::format("DrGhost {}  did not config NPC!", currentWave));
        WaveCompleteOrMissionFinish();
    }
}

void GameCtl_DrGhost::OnAIDestroy() {
    WaveCompleteOrMissionFinish();
}

// Runs after every destroyed AI unit and returns early while an enemy is left, so the last one to
// fall closes the wave. Closing wave 3 records a pass of 3, and the NextWave scheduled below then
// raises the counter to 4.
void GameCtl_DrGhost::WaveCompleteOrMissionFinish() {
    if (!isFighting || (BattlefieldUnitsMgr::Exist() && BattlefieldUnitsMgr::Inst()->IsPlayerEnemyExist()))
        return;
    if (currentWave > 0)
        BattleEventsCollector::Inst().AddEvent_PassWave(currentWave);
    const float pause = BattlefieldMsgNotifier::XpTotalTime() + BattlefieldMsgNotifier::WaveFixedWaitTime();
    BattlefieldMsgNotifier::Inst()->ShowWaveCompeleteInfo(currentWave, pause);
    // The wait covers the pause given to the completion message plus the notifier's own info and
    // start delays, so the next announcement does not cut into this one.
    Invoke("NextWave", pause + BattlefieldMsgNotifier::InfoTotalTime() + BattlefieldMsgNotifier::WaveStartDelayTime(),
           [this] { NextWave(); });
}

void GameCtl_DrGhost::OnAIDestroyByMission(UnitManager* unit) {
    // Only planes pay here; a ground unit downed on the way is worth nothing in this mode.
    if (unit == nullptr || unit->UnitType != UnitType::AIPlane)
        return;
    RewardAfterAiDestroy(unit);
}

void GameCtl_DrGhost::ShowBossDialog() {
    // The wave is read when the timer fires, not when the boss was created, hence the check here.
    if (curWaveData == nullptr)
        return;
    std::vector<DialogText> lines =
        CfgDataCollection::GetTextCfg<StoryDramaCfgData>()->GetDrama_DrGhostWave(curWaveData->waveIndex);
    if (lines.empty())
        return;
    auto param = ZarnGUI::PageParam::Hash("dialogText", ZarnGUI::StoryDialogLines{std::move(lines)}, "leftFigure",
                                          FigureTextureEnum::InfiniteSmall, "autoContinue", true, "allowSkip", false,
                                          "activeCollider", false, "alpha", 0.0f);
    ZarnGUI::PageAdapter::ShowStoryDialogSmall(*param, {});
}

} // namespace Zarn
