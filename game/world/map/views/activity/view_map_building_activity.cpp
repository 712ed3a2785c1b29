/*
 * Keeps the activity buildings of the map current. The base class repeats RefreshUI while the
 * building is enabled, and each subclass there reads the player's records and the period tables
 * afresh, writes the bound texts and settles whether the building is visible. The two-a-side and
 * limited-time buildings also remember the mode the refresh chose, and PageParams hands it to the
 * page, so a tap follows the last refresh. The two officers share one refresh and differ only in
 * the record, level table, page and text key they supply.
 */
#include "game/world/map/views/activity/view_map_building_activity.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/battle/common_pay_activity_cfg_data.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/missions/battle/limited_time_activity_cfg_data.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/missions/battle/officer/gm_officer_profile.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "game/missions/battle/officer/officer_period_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

namespace Zarn {

void ViewMapBuilding_Activity::OnFirstFrame() {
    FirstRun();
}

void ViewMapBuilding_Activity::OnEnabled() {
    // The zero delay avoids showing old content for a second after enabling. OnDisabled cancels by
    // this same name, so the two strings must match.
    InvokeRepeating("RefreshUI", 0.0f, 1.0f, [this] { RefreshUI(); });
}

void ViewMapBuilding_Activity::OnDisabled() {
    CancelInvoke("RefreshUI");
}

void ViewMapBuilding_Activity::OnTapBuilding() {
    if (ViewMapController::Exist() && ViewMapController::Inst()->IsBlockBuildingTap())
        return;
    UnitsAudioHelper::PlayeUIClip("ClickBuilding");
    // Held in a local so that the raw pointer stays valid during the call; it is null for
    // activities that do not override PageParams.
    const auto params = PageParams();
    ZarnGUI::PageMgr::ShowPopPage(PageName(), params.get());
}

void ViewMapBuilding_DrGhost::FirstRun() {
    _privateNameProperty.SetValue(LanguageManager::GetValue("DrGhost"));
    _privateLevelProperty.SetValue("90");
}

void ViewMapBuilding_DrGhost::RefreshUI() {
    // Written on every pass, so the building appears within about a second of the unlock, without
    // being enabled again.
    _privateIsVisibleProperty.SetValue(GameFuncMgr::IsUnlockDrGhost());
    _privateChestWaitsProperty.SetValue(ProfileMgr::Get<GM_DrGhostProfile>()->NeedRemindReceive());
}

namespace {

constexpr const char* kBossFocused = "BossBuildingFocused";

engine::DateTime Now() {
    // Without a time manager the clock reads the Unix epoch, so period checks then run against
    // 1970.
    return TimeManager::Exist() ? TimeManager::Inst()->ClientTrustyNowTime() : engine::DateTime::UnixEpoch();
}

/// "Ends in 2 h" or "Opens in 2 h".
std::string Countdown(const char* key, std::int32_t seconds) {
    return LanguageManager::GetValue(key, TimeFormatter::FormatTime(seconds, TimeFormatter::TimeUnitType::t1));
}

} // namespace

void ViewMapBuilding_Officer::FirstRun() {
    _privateNameProperty.SetValue(
        LanguageManager::GetValue(Record()->Mode() == GameMode::ColSato ? "LcSato" : "LtGenVictor"));
}

void ViewMapBuilding_Officer::OnEnabled() {
    // The base handler starts the refresh timer; without this call the override would leave the
    // building unrefreshed.
    ViewMapBuilding_Activity::OnEnabled();
    Messenger<std::string>::AddListener(kBossFocused, {this, &ViewMapBuilding_Officer::OnFocusBossBuilding});
}

void ViewMapBuilding_Officer::OnDisabled() {
    ViewMapBuilding_Activity::OnDisabled();
    // Dropped here so that the ring is not still on when the building is next enabled; only a new
    // focus message raises it.
    _privatePlayNewBossProperty.SetValue(false);
    Messenger<std::string>::RemoveListener(kBossFocused, {this, &ViewMapBuilding_Officer::OnFocusBossBuilding});
}

void ViewMapBuilding_Officer::OnFocusBossBuilding(std::string posId) {
    // The message reaches every listening building, so each one compares the position id with its
    // own.
    if (buildingData && buildingData->PosId == posId)
        _privatePlayNewBossProperty.SetValue(true);
}

void ViewMapBuilding_Officer::RefreshUI() {
    const auto record = Record();
    // A locked officer ends the pass before any stage or level row is read.
    if (!record->IsUnlocked()) {
        _privateIsVisibleProperty.SetValue(false);
        return;
    }
    const std::int32_t stage = record->Stage();
    const std::int32_t max = record->MaxStage();
    // The next stage is capped at the last one: with 3 of 10 cleared, row 4 is read, and with 10
    // of 10, row 10 again. A missing row shows level 0.
    const OfficerMissionLevelData* next = Levels()->GetLevelData(std::min(stage + 1, max));
    _privateLevelProperty.SetValue(std::to_string(next != nullptr ? next->displayLev : 0));
    _privateLevelStatusProperty.SetValue(LanguageManager::GetValue(StageKey(), stage, max));
    std::int32_t rest = 0;
    // A result of zero or more counts as an open window, and rest then supplies the seconds for
    // the countdown.
    if (record->Periods()->CalcOpenStatus(Now(), rest) >= 0) {
        _privateTimeLeftProperty.SetValue(Countdown("ActivityEndsIn", rest));
        _privateIsVisibleProperty.SetValue(true);
        return;
    }
    // Reached only outside the window. Both a deferred period and a stage reward are required, and
    // the reminder then replaces the stage count written above.
    if (record->GetDeferringPeriod() > 0 && record->HasAnyStageReward()) {
        _privateLevelStatusProperty.SetValue(LanguageManager::GetValue("ReceiveRewardFirst"));
        _privateIsVisibleProperty.SetValue(true);
        return;
    }
    _privateIsVisibleProperty.SetValue(false);
}

std::shared_ptr<GM_OfficerProfile> ViewMapBuilding_ColSato::Record() const {
    return ProfileMgr::Get<GM_ColSatoProfile>();
}

std::shared_ptr<OfficerMissionCfgData> ViewMapBuilding_ColSato::Levels() const {
    return CfgDataCollection::GetColSatoMissionCfgData();
}

std::shared_ptr<GM_OfficerProfile> ViewMapBuilding_LtGenVictor::Record() const {
    return ProfileMgr::Get<GM_LtGenVictorProfile>();
}

std::shared_ptr<OfficerMissionCfgData> ViewMapBuilding_LtGenVictor::Levels() const {
    return CfgDataCollection::GetLtGenVictorMissionCfgData();
}

void ViewMapBuilding_CommonPayActivity::RefreshUI() {
    std::int32_t rest = 0;
    // Read before the loop, but used only if no reward is waiting; rest keeps its value until
    // then.
    const ActMode open = CfgDataCollection::GetTextCfg<CommonPayActivityCfgData>()->GetActiveActMode(Now(), rest);
    // Reset on each pass, so that a hidden building does not keep an earlier tier for PageParams.
    bindActMode = ActMode::None;
    const auto records = ProfileMgr::Get<CommonPayActivityProfile>();
    // Waiting rewards come before the open tier, and the first in this order wins: with B_2v2 and
    // S_2v2 both waiting, the building stands for B_2v2 until that one no longer needs receiving.
    for (const ActMode mode : {ActMode::C_2v2, ActMode::B_2v2, ActMode::A_2v2, ActMode::S_2v2}) {
        if (records->GetActModeRecord(mode).NeedReceive()) {
            _privateIsVisibleProperty.SetValue(true);
            _privateLevelStatusProperty.SetValue(LanguageManager::GetValue("ReceiveRewardFirst"));
            // A waiting reward has no countdown, so the text of an earlier pass is blanked.
            _privateTimeLeftProperty.SetValue("");
            bindActMode = mode;
            return;
        }
    }
    // An open tier that the player has not unlocked falls through to the hidden state.
    if (open != ActMode::None && GameFuncMgr::IsUnlockCommonPayActivity(open)) {
        bindActMode = open;
        _privateIsVisibleProperty.SetValue(true);
        _privateLevelStatusProperty.SetValue(LocalizeUtils::GetActModeName(open));
        _privateTimeLeftProperty.SetValue(Countdown("ActivityEndsIn", rest));
        return;
    }
    _privateIsVisibleProperty.SetValue(false);
}

std::shared_ptr<ZarnGUI::PageParam> ViewMapBuilding_CommonPayActivity::PageParams() const {
    return ZarnGUI::PageParam::Hash("actMode", bindActMode);
}

void ViewMapBuilding_LimitedTimeActivity::FirstRun() {
    _privateNameProperty.SetValue(LanguageManager::GetValue("MapLimitedTimeActivity"));
}

void ViewMapBuilding_LimitedTimeActivity::RefreshUI() {
    // A locked activity is hidden and goes no further, as the officers' bases do: no later step
    // may show the building again.
    if (!GameFuncMgr::IsUnlockLimitedTimeAct()) {
        _privateIsVisibleProperty.SetValue(false);
        return;
    }
    static constexpr std::pair<GameMode, const char*> kModes[] = {{GameMode::CLG_SC, "BATitle_CLG_SC"},
                                                                  {GameMode::CLG_BB, "BATitle_CLG_BB"},
                                                                  {GameMode::CLG_SDW, "BATitle_CLG_SDW"}};
    const auto periods = CfgDataCollection::GetTextCfg<LimitedTimeActivityCfgData>();
    const auto records = ProfileMgr::Get<LimitedTimeActivityProfile>();
    const engine::DateTime now = Now();
    for (const auto& [mode, nameKey] : kModes) {
        const PeriodStatusInfo status = periods->CalcPeriodStatus(now, mode);
        if (status.status == PeriodStatus::Empty) {
            if (records->GetRecord(mode).GetDeferringPeriod() > 0)
                _privateLevelStatusProperty.SetValue(LanguageManager::GetValue("ReceiveRewardFirst"));
            continue;
        }
        _privateLevelStatusProperty.SetValue(LanguageManager::GetValue(nameKey));
        // The one timeTo value serves both countdowns, and the status only picks the wording
        // around it.
        _privateTimeLeftProperty.SetValue(Countdown(
            status.status == PeriodStatus::AdvanceNotice ? "ActivityOpensIn" : "ActivityEndsIn", status.timeTo));
        // Set together with the texts, so that a tap opens the mode on display.
        curGameMode = mode;
        _privateIsVisibleProperty.SetValue(true);
        return;
    }
    _privateIsVisibleProperty.SetValue(false);
}

std::shared_ptr<ZarnGUI::PageParam> ViewMapBuilding_LimitedTimeActivity::PageParams() const {
    return ZarnGUI::PageParam::Hash("gameMode", curGameMode);
}

} // namespace Zarn
