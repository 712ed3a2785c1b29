/*
 * Drives the popup of an officer mission: a shared base page shows the run's progress, stage
 * rewards, plane choice and matching, while two subclasses supply the record, the remembered plane
 * and the choice of page state. Refresh pulls the data from the player's record and the tables,
 * then has DecideState set the state that the main tap handlers check before acting. A repeating
 * one-second call keeps the time left current, and OnFrame follows the matching group. A win still
 * to be celebrated holds the count and the stage marks one win back until PlayVictoryTween has
 * filled the bar.
 */
#include "game/missions/battle/officer/pop_page_officer_mission.h"

#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/act_mode.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/officer/gm_officer_profile.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "game/missions/battle/officer/officer_period_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/group_utils.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

#include <algorithm>
#include <cmath>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;

constexpr float kVictoryWait = 0.5f;
// Seconds the bar takes to fill. PlayVictoryTween divides by it, so it must stay above 0.
constexpr float kVictoryFill = 0.3f;
constexpr float kRemindDelay = 0.5f;
constexpr const char* kWhite = "#ffffff";

// Falls back to the Unix epoch while there is no time manager, so callers get a valid time in
// either case.
engine::DateTime Now() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ClientTrustyNowTime()
                                      : engine::DateTime::UnixEpoch();
}

// A borrowed pointer, null without a manager or a group. The manager's own pointer keeps the
// group, so fetch it again for each use and do not store it.
Zarn::Realtime::Group* CurrentGroup() {
    return Zarn::Realtime::GroupMgr::Exist() ? Zarn::Realtime::GroupMgr::Inst()->CurrentGroup.get() : nullptr;
}

// Any mode other than ColSato gets Lt Gen Victor's table, so a further officer mode needs its own
// branch here.
std::shared_ptr<Zarn::OfficerMissionCfgData> LevelsOf(Zarn::GameMode mode) {
    if (mode == Zarn::GameMode::ColSato)
        return Zarn::CfgDataCollection::GetColSatoMissionCfgData();
    return Zarn::CfgDataCollection::GetLtGenVictorMissionCfgData();
}

} // namespace

std::string PopPage_OfficerMission::ModeName() const {
    return Record()->ModeName();
}

void PopPage_OfficerMission::OnCreate() {
    _privateStageRwdList.OnItemSelect.Add({this, &PopPage_OfficerMission::StageRwdList_OnItemSelect});
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_OfficerMission::OnBringIn() {
    // Paired with the IgnoreFinger(false) in OnDismiss; both have to stay for the map to get its
    // input back.
    Zarn::ViewMapController::IgnoreFinger(true);
    Refresh(true);
    // Set after Refresh, because Lt Gen Victor's Refresh moves the bar to the full count. With a
    // win waiting and 3 of 8 stages cleared, the bar starts at 2/8 = 0.25 and the tween takes it
    // to 0.375.
    const float shown = static_cast<float>(WillPlayVictoryTween() ? CurWin() - 1 : CurWin());
    _privateProgressProperty.SetValue(MaxWin() > 0 ? shown / static_cast<float>(MaxWin()) : 0.0f);
    InvokeRepeating("UpdatePerSec", 0.0f, 1.0f, [this] { UpdatePerSec(); });
    _frameStep = true;
}

// The reward bubble must not appear over a bar that is still filling, so with a win waiting it is
// left to the end of the tween.
void PopPage_OfficerMission::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    if (WillPlayVictoryTween())
        TryPlayVictoryTween();
    else
        CheckAndDisplayStageRwd();
}

void PopPage_OfficerMission::OnDismiss(bool destroyed) {
    CancelInvoke("UpdatePerSec");
    Zarn::ViewMapController::IgnoreFinger(false);
    StopVictoryTween();
    _frameStep = false;
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_OfficerMission::OnRefresh() {
    Refresh(true);
}

// Passes false so that a profile update arriving while the page is up does not open the plane
// chooser.
void PopPage_OfficerMission::OnProfileUpdated() {
    Refresh(false);
}

std::int32_t PopPage_OfficerMission::GetPeriodId(engine::DateTime now, std::int32_t& rest) const {
    return Record()->Periods()->CalcOpenStatus(now, rest);
}

// Once no window is open the repeat cancels itself and one Refresh moves the page to its closed
// state. It returns before ShowLeftTime, so a text set by DecideState for the closed window stays.
// While a window is open this also writes the time for the states where DecideState does not.
void PopPage_OfficerMission::UpdatePerSec() {
    std::int32_t rest = 0;
    if (GetPeriodId(Now(), rest) < 1) {
        CancelInvoke("UpdatePerSec");
        Refresh(false);
        return;
    }
    ShowLeftTime(rest);
}

void PopPage_OfficerMission::ShowLeftTime(std::int32_t rest) {
    _privateLeftTimeProperty.SetValue(Zarn::LocalizeUtils::FormatStringHighlight(
        Zarn::TimeFormatter::FormatTime(rest, Zarn::TimeFormatter::TimeUnitType::t1), kWhite));
}

void PopPage_OfficerMission::OnFrame() {
    if (!_frameStep)
        return;
    Zarn::Realtime::Group* group = CurrentGroup();
    if (group != nullptr && group->MatchSuccess) {
        _privatePlaneRequireTipProperty.SetValue(LanguageManager::GetValue("GameStart"));
        // The match is made, so the text stays as it is; stepping resumes with the next OnBringIn.
        // The matching property below is still set in this last step.
        _frameStep = false;
    } else if (group != nullptr && group->MatchWillBegin) {
        // Cycles one to three dots, one second each: at a game time of 7.4 the remainder is 1.4,
        // which gives 2 dots.
        const int dots = static_cast<int>(std::fmod(engine::Time::GameTime(), 3.0)) + 1;
        _privatePlaneRequireTipProperty.SetValue(LanguageManager::GetValue("IsMatching") + std::string(dots, '.'));
        // Becomes 1 only for a level flown together. OnTapChoosePlane refuses to open while it is
        // not 0, so on a solo level the plane can still be changed during matching.
        _privateMatchingStatusProperty.SetValue(LevelData != nullptr && LevelData->collaborate > 0 ? 1 : 0);
    } else {
        _privatePlaneRequireTipProperty.SetValue(
            LanguageManager::GetValue("PlaneRequired", std::string(Zarn::PlaneCategoryName(TargetCat))));
        _privateMatchingStatusProperty.SetValue(0);
    }
    _privateMatchingProperty.SetValue(group != nullptr);
}

// Turns the single state into the separate flags the view binds to. The window flags follow the
// state and not the clock: a run finished while its window is still open also counts as closed
// here.
void PopPage_OfficerMission::SetState(PageState state) {
    _privateStateProperty.SetValue(static_cast<std::int32_t>(state));
    _privateCanJoinProperty.SetValue(state == PageState::CanJoin);
    _privateCanFightProperty.SetValue(state == PageState::CanFight);
    _privateToReceiveProperty.SetValue(state == PageState::ToReceive);
    _privateIsOverProperty.SetValue(state == PageState::Over || state == PageState::None);
    _privateWindowOpenProperty.SetValue(state == PageState::CanJoin || state == PageState::CanFight);
    _privateWindowClosedProperty.SetValue(state == PageState::ToReceive || state == PageState::Over);
}

void PopPage_OfficerMission::Refresh(bool checkChoosePlanePage) {
    const auto record = Record();
    const std::string mode = ModeName();
    _privateTitleProperty.SetValue(LanguageManager::GetValue("BATitle_" + mode));
    _privateDesProperty.SetValue(LanguageManager::GetValue("BADes_" + mode));
    _privateTopIconProperty.SetValue(Zarn::UIDataUtils::GetMapActTopIconByGameMode(mode));
    const std::int32_t maxWin = std::max(record->MaxStage(), 1);
    _privateCurWinProperty.SetValue(record->Stage());
    _privateMaxWinProperty.SetValue(maxWin);
    // The next level to fight is one past the cleared stages, held within the run: 3 cleared of 8
    // gives level 4, and 8 cleared stays at level 8.
    LevelData = LevelsOf(GameMode())->GetLevelData(std::clamp(record->Stage() + 1, 1, maxWin));
    // A missing level, or a class name that does not parse, falls back to category C.
    TargetCat =
        Zarn::ParsePlaneCategory(LevelData != nullptr ? LevelData->limitPlaneCat : "").value_or(Zarn::PlaneCategory::C);
    const auto rewards = Zarn::CfgDataCollection::GetTextCfg<Zarn::BattleActivityEtcRwdCfgData>();
    const std::vector<std::int32_t>& stages = rewards->GetRewardStageList(mode);
    const int count = static_cast<int>(stages.size());
    for (int i = 0; i < count; ++i) {
        const std::int32_t stage = stages[static_cast<std::size_t>(i)];
        Zarn::UIBindingHelper::GetItem(i, _privateStageRwdList)
            ->SetUp(*rewards, mode, stage, maxWin, static_cast<std::int32_t>(record->GetStageRewardStatus(stage)));
    }
    // Rows are reused by position, so those left from a longer list are dropped from the end.
    while (_privateStageRwdList.Count() > count)
        _privateStageRwdList.Remove(_privateStageRwdList.Count() - 1);
    // Replaces the states SetUp has just taken from the record, so that a win not yet shown does
    // not light its reward early.
    SetStageStates();
    std::int32_t rest = 0;
    // Must come before the plane check, which runs only in the CanFight state decided here.
    DecideState(GetPeriodId(Now(), rest), rest);
    if (static_cast<PageState>(State()) == PageState::CanFight)
        CheckPlane(checkChoosePlanePage);
    SetProgressStr();
}

// Checks both the waiting mark and the running flag, because the mark is taken when the tween
// starts. With 3 stages cleared it gives 2 until the bar has filled, then 3.
std::int32_t PopPage_OfficerMission::ShownWins() const {
    const bool filling = IsPlayVictoryTween || WillPlayVictoryTween();
    return filling ? std::max(CurWin() - 1, 0) : CurWin();
}

void PopPage_OfficerMission::SetProgressStr() {
    // The count says what the bar shows: a win the bar is still to fill to is not counted yet.
    _privateProgressStrProperty.SetValue(LanguageManager::GetValue("StageCompleted", ShownWins(), MaxWin()));
}

// A stage above the shown wins is marked as not won even if the record already has its reward as
// claimable; the others take the record's status.
void PopPage_OfficerMission::SetStageStates() {
    const auto record = Record();
    const std::int32_t shown = ShownWins();
    for (int i = 0; i < _privateStageRwdList.Count(); ++i) {
        const std::shared_ptr<StageRwdModel> item = _privateStageRwdList.GetItem(i);
        item->SetState(item->Stage > shown ? StageRwdModel::kNotWon
                                           : static_cast<std::int32_t>(record->GetStageRewardStatus(item->Stage)));
    }
}

// Settles which plane the page offers for the level's class. With the flag false it only shows the
// remembered plane; with it true it may also open the chooser or drop a plane the player no longer
// has.
void PopPage_OfficerMission::CheckPlane(bool checkChoosePlanePage) {
    const std::string plane = RememberedPlane(TargetCat);
    CurChoosedPlane = plane;
    if (!checkChoosePlanePage) {
        _privatePlaneNameProperty.SetValue(plane.empty() ? std::string() : Zarn::LocalizeUtils::GetPlaneName(plane));
        return;
    }
    // The chooser is opened unasked only if no reward is waiting to be claimed, and the flag keeps
    // later refreshes from opening it again.
    if (plane.empty() && !CheckHasAnyStageRwd() && !RemindChoosePlane) {
        RemindChoosePlane = true;
        Invoke("RemindChoosePlane", kRemindDelay, [this] { OnTapChoosePlane(); });
        return;
    }
    // Planes on trial from the season manual count alongside owned ones, without listing a plane
    // twice.
    std::vector<std::string> candidates = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->GetAllOwnedPlanes();
    for (const std::string& trial : Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetExperiencingPlaneList())
        if (std::find(candidates.begin(), candidates.end(), trial) == candidates.end())
            candidates.push_back(trial);
    const bool listed = std::find(candidates.begin(), candidates.end(), plane) != candidates.end();
    if (!listed) {
        const auto catalogue = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
        const Zarn::PlaneCategory category = catalogue->GetPlaneCategory(plane);
        const bool another = std::any_of(candidates.begin(), candidates.end(), [&](const std::string& code) {
            return catalogue->GetPlaneCategory(code) == category;
        });
        if (another) {
            // A plane of that class the player can fly is there: the gone one is chosen again.
            CurChoosedPlane.clear();
            _privatePlaneNameProperty.SetValue("");
            return;
        }
    }
    _privatePlaneNameProperty.SetValue(plane.empty() ? std::string() : Zarn::LocalizeUtils::GetPlaneName(plane));
}

// More than a test: it also records the first claimable item and sets HasStageRwd, which
// ShowStageBubble passes on. It asks the record and not the item's displayed state, and finding
// nothing leaves both fields unchanged.
bool PopPage_OfficerMission::CheckHasAnyStageRwd() {
    const auto record = Record();
    for (const auto& item : _privateStageRwdList.Items()) {
        if (record->GetStageRewardStatus(item->Stage) == Zarn::StageRewardStatus::Achieved) {
            HasStageRwd = true;
            CurStageRwdModel = item;
            return true;
        }
    }
    return false;
}

void PopPage_OfficerMission::OnTapInfo() {
    auto param = PageParam::Hash("gameMode", ModeName());
    PageMgr::ShowPopPage("PopPage_BattleActInfo", param.get());
}

void PopPage_OfficerMission::OnTapChoosePlane() {
    if (static_cast<PageState>(State()) != PageState::CanFight || _privateMatchingStatusProperty.Value != 0)
        return;
    PageHepler::ChoosePlane(GameMode(), Zarn::ActMode::None, TargetCat, CurChoosedPlane,
                            engine::Delegate<void(std::string)>([this](std::string code) {
                                CurChoosedPlane = code;
                                _privatePlaneNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(code));
                                // A player already in a group has the plane published to it as
                                // well, so the group's data matches the new choice.
                                if (CurrentGroup() != nullptr)
                                    Zarn::Realtime::GroupMgr::Inst()->UpdateActorProperty(
                                        Zarn::Realtime::GroupUtils::GetPlaneRelatedProperty(code));
                            }));
}

void PopPage_OfficerMission::OnTapAttack() {
    // A claimable stage reward blocks the attack until it has been received.
    if (CheckHasAnyStageRwd() || static_cast<PageState>(State()) != PageState::CanFight)
        return;
    if (CurChoosedPlane.empty()) {
        TipsMgr::Inst()->Create("ChoosePlaneFirst", engine::Color::Clear());
        return;
    }
    const auto planes = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>();
    // Catches a trial plane that can no longer be flown: it is neither a basic plane of the class
    // nor usable, yet it is known as a trial plane. The player gets a tip and the chooser instead
    // of a match.
    if (!Zarn::PlaneEtcInfoCfgData::IsBasicPlane(TargetCat, CurChoosedPlane) &&
        !planes->IsPlaneUsable(CurChoosedPlane) &&
        Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->IsExperiencePlane(CurChoosedPlane)) {
        TipsMgr::Inst()->Create("TestFeaturedPlaneEndedMsg", engine::Color::Clear(),
                                {Zarn::LocalizeUtils::GetPlaneName(CurChoosedPlane)});
        OnTapChoosePlane();
        return;
    }
    Zarn::Realtime::GroupMgr::GroupAutoMatch(static_cast<std::int32_t>(GameMode()), 0,
                                             LevelData != nullptr ? LevelData->level : 1, false, true, {}, {});
}

void PopPage_OfficerMission::OnTapCancel() {
    if (Zarn::Realtime::GroupMgr::Exist())
        Zarn::Realtime::GroupMgr::Inst()->LeaveGroup(false);
}

void PopPage_OfficerMission::OnTapJoin() {
    if (static_cast<PageState>(State()) == PageState::CanJoin)
        Record()->Join();
}

// Closing is refused while the close button is hidden or once a match is made. Otherwise the group
// is left first, so matching does not go on behind a closed page.
void PopPage_OfficerMission::OnTapClose() {
    if (HideCloseBtn())
        return;
    Zarn::Realtime::Group* group = CurrentGroup();
    if (group != nullptr && group->MatchSuccess)
        return;
    if (group != nullptr)
        Zarn::Realtime::GroupMgr::Inst()->LeaveGroup(false);
    AbstractPage::OnTapClose();
}

void PopPage_OfficerMission::StageRwdList_OnItemSelect(std::shared_ptr<Zarn::ItemContext> item) {
    const auto stage = std::dynamic_pointer_cast<StageRwdModel>(item);
    // Cleared ahead of the checks, so that no item stays selected whichever way the handler
    // leaves.
    _privateStageRwdList.SelectedItem = nullptr;
    if (!stage || stage->State() == StageRwdModel::kReceived)
        return;
    // Runs before the bubble is shown because it also sets HasStageRwd. The bubble gets its mask
    // whenever any stage is claimable, not just the tapped one.
    const bool mask = CheckHasAnyStageRwd();
    if (!Shown || Dismissing() || PageMgr::IsPageActive("PopPage_ChoosePlane"))
        return;
    ShowStageBubble(*stage, mask);
}

engine::Vector3 PopPage_OfficerMission::CalcStageRewardWorldPos(std::int32_t stage) {
    // Above the stage's mark on the bar.
    if (!progressTran)
        return {};
    const engine::Rect bar = progressTran->GetRect();
    // Offsets are taken from the middle of the bar: at a width of 400, stage 2 of 8 has a share of
    // 0.25 and lands at 400 * (0.25 - 0.5) = -100. The max keeps the division valid for a run
    // without stages.
    const float share = static_cast<float>(stage) / static_cast<float>(std::max(MaxWin(), 1));
    _progressCorners = progressTran->GetWorldCorners();
    return progressTran->GetTransform().TransformPoint(
        {bar.width * (share - 0.5f), bar.height / 2.0f + bubbleAnchorY, 0.0f});
}

void PopPage_OfficerMission::ShowStageBubble(const StageRwdModel& item, bool mask) {
    const engine::Vector3 position = CalcStageRewardWorldPos(item.Stage);
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&GetGameObject());
    PageParam param;
    param.Set("gameMode", engine::Value(static_cast<std::int32_t>(GameMode())));
    param.Set("mask", engine::Value(mask));
    param.Set("stage", engine::Value(item.Stage));
    param.Set("wPos", engine::Value(position));
    param.Set("hasReward", engine::Value(HasStageRwd));
    BubbleManager::Inst()->Show("BattleActStageRwdBubble", BubbleDirection::Top, &param);
}

void PopPage_OfficerMission::CheckAndDisplayStageRwd() {
    if (!CheckHasAnyStageRwd() || !CurStageRwdModel)
        return;
    ShowStageBubble(*CurStageRwdModel, true);
    // Cleared only after the bubble has been given both values, so the next check starts afresh.
    HasStageRwd = false;
    CurStageRwdModel.reset();
}

// Reads the win mark without taking it, so Refresh and OnBringIn can ask repeatedly;
// TryPlayVictoryTween is what consumes it.
bool PopPage_OfficerMission::WillPlayVictoryTween() const {
    return Zarn::SGData::GetBool(WinMark(), false, Zarn::SGData::DataScope::Game);
}

void PopPage_OfficerMission::TryPlayVictoryTween() {
    if (Zarn::SGData::PopBool(WinMark(), false, Zarn::SGData::DataScope::Game))
        _victoryTween = StartRoutine(PlayVictoryTween());
}

// A routine stopped midway never reaches the line that clears the flag. Without clearing it here,
// ShownWins would stay one win short.
void PopPage_OfficerMission::StopVictoryTween() {
    StopRoutine(_victoryTween);
    IsPlayVictoryTween = false;
}

engine::Routine PopPage_OfficerMission::PlayVictoryTween() {
    IsPlayVictoryTween = true;
    const float max = static_cast<float>(std::max(MaxWin(), 1));
    const float from = static_cast<float>(std::max(CurWin() - 1, 0)) / max;
    const float to = static_cast<float>(std::max(CurWin(), 0)) / max;
    _privateProgressProperty.SetValue(from);
    // The wait counts from the end of the page's entrance, so the fill is not spent while the page
    // is still moving in.
    co_await engine::WaitUntil{[this] { return IsFinishedBringIn(); }};
    co_await engine::WaitForSeconds{kVictoryWait};
    const double start = engine::Time::GameTime();
    while (true) {
        const float elapsed = static_cast<float>(engine::Time::GameTime() - start);
        // The elapsed time is capped at the fill time, so a long frame cannot overshoot. From 0.25
        // to 0.375, 0.15 s in gives 0.25 + 0.15 * 0.125 / 0.3 = 0.3125.
        _privateProgressProperty.SetValue(from + std::min(elapsed, kVictoryFill) * (to - from) / kVictoryFill);
        if (elapsed >= kVictoryFill)
            break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // Must be cleared before the next two calls: both go through ShownWins, which would otherwise
    // still hold the last win back.
    IsPlayVictoryTween = false;
    SetProgressStr();
    SetStageStates();
    CheckAndDisplayStageRwd();
}

std::shared_ptr<Zarn::GM_OfficerProfile> PopPage_ColSato::Record() const {
    return Zarn::ProfileMgr::Get<Zarn::GM_ColSatoProfile>();
}

std::string PopPage_ColSato::RememberedPlane(Zarn::PlaneCategory category) const {
    return Zarn::ProfileMgr::LocalUserProfile()->GetChoosePlane_ColSato(Zarn::PlaneCategoryName(category));
}

// With no window open, a run within its deferral can still be claimed and any other is over. In an
// open window the run counts only if it was joined in that same window; a run of another window is
// offered the join again.
void PopPage_ColSato::DecideState(std::int32_t open, std::int32_t rest) {
    const auto record = Record();
    if (open < 0) {
        if (record->GetDeferringPeriod() < 1) {
            SetState(PageState::Over);
        } else {
            SetState(PageState::ToReceive);
            CheckHasAnyStageRwd();
            _privateLeftTimeProperty.SetValue(LanguageManager::GetValue("ActivityOver"));
        }
    } else if (record->IsJoined() && record->PeriodId() == open) {
        CheckHasAnyStageRwd();
        SetState(CurWin() < MaxWin() ? PageState::CanFight : PageState::Over);
    } else {
        SetState(PageState::CanJoin);
        ShowLeftTime(rest);
    }
    _privateHideCloseBtnProperty.SetValue(false);
}

std::shared_ptr<Zarn::GM_OfficerProfile> PopPage_LtGenVictor::Record() const {
    return Zarn::ProfileMgr::Get<Zarn::GM_LtGenVictorProfile>();
}

std::string PopPage_LtGenVictor::RememberedPlane(Zarn::PlaneCategory category) const {
    return Zarn::ProfileMgr::LocalUserProfile()->GetChoosePlane_LtGenVictor(Zarn::PlaneCategoryName(category));
}

// The chest's level range is read first and CalcRewards runs last, since it needs the state that
// the base refresh decides.
void PopPage_LtGenVictor::Refresh(bool checkChoosePlanePage) {
    const auto record = Zarn::ProfileMgr::Get<Zarn::GM_LtGenVictorProfile>();
    const auto chests = Zarn::CfgDataCollection::GetTextCfg<Zarn::ModeChestRewardCfgData>();
    _boxId = record->GetBoxId();
    _minStage = chests->GetMinChestLevel(_boxId);
    _maxStage = chests->GetMaxChestLevel(_boxId);
    PopPage_OfficerMission::Refresh(checkChoosePlanePage);
    // Left alone while the tween runs, or a refresh in the middle of the fill would make the bar
    // jump to its end.
    if (!IsPlayVictoryTween)
        _privateProgressProperty.SetValue(static_cast<float>(CurWin()) / static_cast<float>(std::max(MaxWin(), 1)));
    CalcRewards();
}

// Differs from Col Sato in its chest: a run that has passed the last stage and earned a chest
// stays in ToReceive, even in an open window, until the chest is received, and only then is it
// over.
void PopPage_LtGenVictor::DecideState(std::int32_t open, std::int32_t rest) {
    const auto record = Zarn::ProfileMgr::Get<Zarn::GM_LtGenVictorProfile>();
    if (open < 0) {
        _privateLeftTimeProperty.SetValue("");
        if (record->GetDeferringPeriod() < 1) {
            SetState(PageState::Over);
        } else {
            SetState(PageState::ToReceive);
            CheckHasAnyStageRwd();
        }
    } else if (!record->IsJoined() || record->PeriodId() != open) {
        SetState(PageState::CanJoin);
        ShowLeftTime(rest);
    } else if (record->IsPassMaxStage() && record->IsGotRewardBox()) {
        if (record->IsReceivedBox()) {
            SetState(PageState::Over);
        } else {
            SetState(PageState::ToReceive);
            CheckHasAnyStageRwd();
        }
    } else {
        SetState(PageState::CanFight);
    }
    // Only a chest still to be received keeps the page open; a received one lets it close.
    _privateHideCloseBtnProperty.SetValue(static_cast<PageState>(State()) == PageState::ToReceive &&
                                          !record->IsReceivedBox());
}

// Compares the numeric state, so it depends on the order of the PageState values; inserting a
// state before CanFight changes what the chest shows.
void PopPage_LtGenVictor::CalcRewards() {
    _chest.Show(_boxId, _minStage, _maxStage, State() < static_cast<std::int32_t>(PageState::CanFight), CurWin(),
                State() == static_cast<std::int32_t>(PageState::CanFight));
}

void PopPage_LtGenVictor::OnTapReceive() {
    const auto record = Zarn::ProfileMgr::Get<Zarn::GM_LtGenVictorProfile>();
    // The middle test means any state below ToReceive, so it too leans on the enum's order. The
    // first one ignores taps during the page's entrance, and the last keeps a received chest from
    // being requested again.
    if (!IsFinishedBringIn() || State() <= static_cast<std::int32_t>(PageState::ToReceive) - 1 ||
        record->IsReceivedBox())
        return;
    record->ReceiveLtGenVictorBox();
    Hide(false);
}

} // namespace ZarnGUI
