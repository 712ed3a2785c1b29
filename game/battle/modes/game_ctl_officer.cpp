/*
 * Turns room updates and unit messages into HUD output. UpdateBattlefieldInfo compares the room's
 * wave with currentWave and announces it when it changes, while the two listeners pick out the
 * boss's arrival and the loss of the player's plane. The listeners are held from OnObjectCreated
 * to OnObjectDestroyed. The shared code asks Describe, Levels and Drama for whatever depends on
 * the officer, and the small subclasses at the end answer from their own tables.
 */
#include "game/battle/modes/game_ctl_officer.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_helper.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/tutorial/story/story_drama_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zarn {
namespace {

using DieListener = Messenger<std::uint8_t, std::uint8_t>;
constexpr float kStoryDialogDelay = 0.2f;

} // namespace

// Each listener added here is removed in OnObjectDestroyed with the same message and method, so a
// new one has to be entered in both places.
void GameCtl_OfficerMission::OnObjectCreated() {
    BaseOnlineMissileController::OnObjectCreated();
    Messenger<UnitManager*>::AddListener(UnitActionBase::kAIUnitInit, {this, &GameCtl_OfficerMission::OnAIUnitInit});
    DieListener::AddListener(UnitManager::kUnitDie, {this, &GameCtl_OfficerMission::UnitDie});
}

void GameCtl_OfficerMission::OnObjectDestroyed() {
    BaseOnlineMissileController::OnObjectDestroyed();
    Messenger<UnitManager*>::RemoveListener(UnitActionBase::kAIUnitInit, {this, &GameCtl_OfficerMission::OnAIUnitInit});
    DieListener::RemoveListener(UnitManager::kUnitDie, {this, &GameCtl_OfficerMission::UnitDie});
}

void GameCtl_OfficerMission::MissionStart() {
    BaseOnlineMissileController::MissionStart();
    UIMsgAtStart();
}

void GameCtl_OfficerMission::UIMsgAtStart() {
    const auto levels = Levels();
    // A mission without a row of its own borrows level 1. If that is missing too, maxWave is 0 and
    // the counter reads "1/0" until the room reports its own maximum.
    const OfficerMissionLevelData* row = levels->GetLevelData(missionID);
    if (row == nullptr)
        row = levels->GetLevelData(1);
    // Zero differs from the first real wave, so UpdateBattlefieldInfo sees wave 1 as a change and
    // announces it.
    currentWave = 0;
    maxWave = row != nullptr ? row->MaxWave() : 0;
    BattlefieldMsgNotifier* hud = BattlefieldMsgNotifier::Inst();
    hud->InitFightStatus("Icon_Wave", fmt::format("1/{}", maxWave));
    hud->DelayShowGameMode(LocalizeUtils::GetGameModeName(GameMode), LocalizeUtils::GetGameModeInfo(GameMode, {}));
}

void GameCtl_OfficerMission::UpdateBattlefieldInfo(const engine::ByteDict& info) {
    const std::int32_t wave = RoomTable::Read<std::int32_t>(info, CloudMsgKey::CurWave);
    maxWave = RoomTable::Read<std::int32_t>(info, CloudMsgKey::MaxWave);
    BattlefieldMsgNotifier* hud = BattlefieldMsgNotifier::Inst();
    // The clamp affects the display only: wave 0 of 5 shows as "1/5" and wave 7 as "5/5". The
    // inner max keeps the upper bound from dropping below 1, which std::clamp does not allow.
    hud->UpdateFightStatus(fmt::format("{}/{}", std::clamp(wave, 1, std::max(maxWave, 1)), maxWave));
    // Before the fight the counter is refreshed but currentWave is left alone, so the wave is
    // still announced by the first update that arrives once fighting has begun.
    if (!isFighting || wave == currentWave)
        return;
    currentWave = wave;
    // The last wave belongs to the boss: with a maxWave of 5, waves 1 to 4 get the plain message
    // and wave 5 falls through to the boss's announcement.
    if (wave < maxWave) {
        hud->ShowWaveInfo(wave, 0.0f);
        return;
    }
    const engine::Value boss(LanguageManager::GetValue(Describe().bossNameKey));
    hud->ShowGameInfoUseGameModeRes(fmt::format("{} {}", LanguageManager::GetValue("Wave"), wave),
                                    LanguageManager::GetValue("BossComing", {&boss, 1}), 0.0f);
}

// The message names the fallen unit by hash code only, so it is compared with the player's plane;
// the second value is not needed here.
void GameCtl_OfficerMission::UnitDie(std::uint8_t hashCode, std::uint8_t) {
    if (!BattlefieldUnitsMgr::Exist())
        return;
    const UnitManager* player = BattlefieldUnitsMgr::Inst()->PlayerUnitManager.Get();
    // Only the player's own plane: a teammate's loss leaves the rejoin as it is.
    if (player != nullptr && player->HashCode == hashCode)
        RoomHelper::ClearLastRoom();
}

// The message comes for AI units of other kinds as well, and only a boss plane sets off the
// dialog.
void GameCtl_OfficerMission::OnAIUnitInit(UnitManager* unit) {
    if (unit == nullptr || unit->SpecificType != SpecificType::BossPlanes)
        return;
    Invoke("ShowStoryDialog", kStoryDialogDelay, [this] { ShowStoryDialog(); });
}

// The lines are chosen by missionID, and a mission without lines opens no page. The dialog runs on
// by itself and cannot be skipped.
void GameCtl_OfficerMission::ShowStoryDialog() {
    std::vector<DialogText> lines = Drama(missionID);
    if (lines.empty())
        return;
    auto param = ZarnGUI::PageParam::Hash("dialogText", ZarnGUI::StoryDialogLines{std::move(lines)}, "autoContinue",
                                          true, "allowSkip", false, "activeCollider", false, "alpha", 0.0f,
                                          "leftFigure", Describe().figure);
    ZarnGUI::PageAdapter::ShowStoryDialogSmall(*param, {});
}

// The first value is a language key that UpdateBattlefieldInfo translates for the announcement;
// the second is the figure shown on the left of the dialog.
GameCtl_OfficerMission::Officer GameCtl_ColSato::Describe() const {
    return {"ColSato", FigureTextureEnum::ColSatoSmall};
}

std::shared_ptr<OfficerMissionCfgData> GameCtl_ColSato::Levels() const {
    return CfgDataCollection::GetColSatoMissionCfgData();
}

std::vector<DialogText> GameCtl_ColSato::Drama(std::int32_t missionId) const {
    return CfgDataCollection::GetTextCfg<StoryDramaCfgData>()->GetDrama_ColSato(missionId);
}

GameCtl_OfficerMission::Officer GameCtl_LtGenVictor::Describe() const {
    return {"LtGenVictor", FigureTextureEnum::LtGenVictorSmall};
}

// The row lookup in UIMsgAtStart, with its fallback to level 1, works on whichever table is
// returned here.
std::shared_ptr<OfficerMissionCfgData> GameCtl_LtGenVictor::Levels() const {
    return CfgDataCollection::GetLtGenVictorMissionCfgData();
}

std::vector<DialogText> GameCtl_LtGenVictor::Drama(std::int32_t missionId) const {
    return CfgDataCollection::GetTextCfg<StoryDramaCfgData>()->GetDrama_LtGenVictor(missionId);
}

} // namespace Zarn
