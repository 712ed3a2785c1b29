/*
 * Drives the page of one fixed limited-time mode from joining a run to receiving its chest.
 * `Refresh` derives the page state from the stored record and the current period, and it runs on
 * opening, on profile updates and when the per-second check finds no period. The tap handlers test
 * that state before acting. Joining and receiving write to the record from workflow callbacks. A
 * win just flown is held back from the bar until the opening has finished, and the bubble of a
 * waiting stage reward follows that animation.
 */
#include "game/missions/battle/pop_page_clgsc.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/bgm_controller.h"
#include "game/battle/modes/game_mode.h"
#include "game/chests/chest_workflows.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/season/season_manual_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

using Zarn::GameMode;
using Zarn::PeriodStatus;

// Both constants must name the same mode: the enum value finds the record and the period, while
// the string finds the texts, the run's setup and the stage reward table.
constexpr GameMode kMode = GameMode::CLG_SC;
constexpr const char* kModeName = "CLG_SC";

// Looked up again on each call, so the purchase and chest callbacks, which may run much later,
// need not hold a reference taken when the button was tapped.
Zarn::LimitedTimeActivityRecordItem& Record() {
    return Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>()->GetRecord(kMode);
}

Zarn::PeriodStatusInfo StatusNow() {
    return Zarn::CfgDataCollection::Get<Zarn::LimitedTimeActivityCfgData>()->CalcPeriodStatus(
        Zarn::ActivityClock::Current().Now(), kMode);
}

} // namespace

void PopPage_CLGSC::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    _privateStageRwdList.OnItemSelect.Add({this, &PopPage_CLGSC::StageRwdList_OnItemSelect});
}

void PopPage_CLGSC::OnBringIn() {
    Zarn::ViewMapController::IgnoreFinger(true);
    // Has to come before the lines below: it brings the win count up to date and may set the bar
    // to the full count, which is then overwritten. With 3 wins and a waiting mark, the bar ends
    // up at 2.
    Refresh();
    // A win just flown is filled in once the page is up: till then bar and words stand a win back.
    const std::int32_t shown = NeedPlayTween() ? std::max(CurWin() - 1, 0) : CurWin();
    SetProgress(WinShare(shown));
    SetProgressStr(shown);
    StartPerSec();
}

bool PopPage_CLGSC::NeedPlayTween() {
    return Zarn::SGData::GetBool(kWinMark, false, Zarn::SGData::DataScope::Game);
}

void PopPage_CLGSC::OnFinishBringIn() {
    BattleActivityPage::OnFinishBringIn();
    TryPlayVictoryTween(kWinMark);
    TryPlayFailTween(kLoseMark);
}

void PopPage_CLGSC::OnProfileUpdated() {
    Refresh();
}

// Picks the state from the period first and the record second. `deferred` matters only outside an
// active period; within one, the joined flag decides between the run and the offer to join.
void PopPage_CLGSC::Refresh() {
    SetModeTexts(kModeName);
    const Zarn::PeriodStatusInfo status = StatusNow();
    SetUpRun(kModeName);
    FillStageRewards();
    Zarn::LimitedTimeActivityRecordItem& record = Record();
    const bool deferred = record.GetDeferringPeriod() > 0;
    // A chest deferred from the period that ended waits to be received also while the next period
    // is announced: the announcement is shown as no period at all until it is taken.
    if (status.status == PeriodStatus::Active) {
        if (record.IsJoined()) {
            // The counts go in before the state is chosen, because the choice compares them with
            // the limits. With limits of 5 wins and 3 losses, 4 wins and 2 losses is still a run
            // to fly; a fifth win or a third loss makes the chest due.
            SetRun(record.SuccessCnt, record.FailCnt);
            SetState(CurWin() < cfgSuc && CurFai() < cfgFai ? kStateJoined : kStateChestDue);
        } else {
            SetState(kStateCanJoin);
            SetJoinCost(record.GetJoinPrice());
        }
        SetLeftTime(status.timeTo);
        _privateIsActivityFinishProperty.SetValue(false);
    } else if (status.status == PeriodStatus::AdvanceNotice && !deferred) {
        SetState(kStateNone);
        SetLeftTime(status.timeTo);
        _privateIsActivityFinishProperty.SetValue(false);
    } else {
        if (deferred) {
            SetState(kStateChestDue);
            SetRun(record.SuccessCnt, record.FailCnt);
            // Called for its side effect: it records a claimable stage in `hasStageRwd` and
            // `_curStageRwdModel`. The rows it searches were filled by `FillStageRewards` above.
            CheckHasAnyStageRwd();
        } else {
            // Nothing open, announced or waiting: the page says so and lets the player leave, and
            // no longer pitches a run that cannot be flown.
            SetState(kStateNone);
            _privateDesProperty.SetValue(std::string());
        }
        SetLeftTime(0);
        _privateIsActivityFinishProperty.SetValue(true);
    }
    // While the chest is due the close button is hidden and `OnTapClose` does nothing, so the
    // chest has to be received first.
    _privateHideCloseBtnProperty.SetValue(State() == kStateChestDue);
    // Both conditions are needed: an announced period also has `kStateNone`, but it is not
    // finished, so its bar and chest stay visible.
    ShowRun(!IsActivityFinish() || State() != kStateNone);
    // A running victory animation owns the bar; a profile update arriving meanwhile must not make
    // it jump to the end.
    if (!IsPlayVictoryTween())
        SetProgress(WinShare(CurWin()));
    SetProgressStr();
    CalcRewards();
}

void PopPage_CLGSC::ShowRun(bool shown) {
    // An event that is over with nothing waiting has no run and no chest to show: a bar at no
    // wins would read as a run still to be flown.
    for (const char* part : {kRunPart, kChestPart}) {
        if (engine::Transform* found = GetTransform().Find(part))
            found->GetGameObject().SetActive(shown);
    }
    // Without them the page holds its notice and its buttons: the panel is as high as those.
    engine::Transform* panel = GetTransform().Find(kPanelPart);
    auto* rect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr)
        return;
    // Measured once, before the panel is first shortened; a later reading could return the reduced
    // height. A panel of 900 shrinks to 560 and returns to 900, while one of 500 stays at 500
    // because of the `min`.
    if (_fullHeight <= 0.0f)
        _fullHeight = rect->GetSizeDelta().y;
    constexpr float kNoticeHeight = 560.0f;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    shown ? _fullHeight : std::min(kNoticeHeight, _fullHeight));
}

void PopPage_CLGSC::FillStageRewards() {
    const auto table = Zarn::CfgDataCollection::Get<Zarn::BattleActivityEtcRwdCfgData>();
    const std::vector<std::int32_t>& stages = table->GetRewardStageList(kModeName);
    const Zarn::LimitedTimeActivityRecordItem& record = Record();
    // Rows are matched to stages by position and set up again in place. Surplus rows are then
    // removed from the end, which keeps the remaining indexes valid.
    for (std::size_t i = 0; i < stages.size(); ++i) {
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateStageRwdList)
            ->SetUp(*table, kModeName, stages[i], maxStage, record.GetStageRewardStatus(stages[i]));
    }
    for (int i = _privateStageRwdList.Count() - 1; i >= static_cast<int>(stages.size()); --i)
        _privateStageRwdList.Remove(i);
}

// While a period is open or announced, a tick only updates the time. Once there is none, ticking
// stops and a single `Refresh` redraws the page; `OnBringIn` is what starts the ticking.
void PopPage_CLGSC::UpdatePerSec() {
    const Zarn::PeriodStatusInfo status = StatusNow();
    if (status.status != PeriodStatus::Empty) {
        SetLeftTime(status.timeTo);
        return;
    }
    StopPerSec();
    Refresh();
}

// Takes the first claimable row in list order. A miss leaves both fields as they were, so the
// return value, not the fields, answers for this call.
bool PopPage_CLGSC::CheckHasAnyStageRwd() {
    for (int i = 0; i < _privateStageRwdList.Count(); ++i) {
        const std::shared_ptr<StageRwdModel> item = _privateStageRwdList.GetItem(i);
        if (item->State() == StageRwdModel::kClaimable) {
            hasStageRwd = true;
            _curStageRwdModel = item;
            return true;
        }
    }
    return false;
}

void PopPage_CLGSC::CheckAndDisplayStageRwd() {
    if (!CheckHasAnyStageRwd())
        return;
    // The fields are cleared after this call, not before, because the bubble receives
    // `hasStageRwd` as a parameter and the model is passed by reference.
    ShowStageBubble(*_curStageRwdModel);
    hasStageRwd = false;
    _curStageRwdModel = nullptr;
}

void PopPage_CLGSC::OnVictoryTweenDone() {
    CheckAndDisplayStageRwd();
}

void PopPage_CLGSC::StageRwdList_OnItemSelect(std::shared_ptr<Zarn::ItemContext> item) {
    // A null item, or one of another type, casts to null and is ignored. Otherwise the selection
    // is cleared at the end even when no bubble was opened.
    const auto stage = std::dynamic_pointer_cast<StageRwdModel>(item);
    if (!stage)
        return;
    if (!Zarn::ChestWorkflows::IsInOpenChestPageProcess() && stage->State() != StageRwdModel::kReceived)
        ShowStageBubble(*stage);
    _privateStageRwdList.Select(nullptr);
}

void PopPage_CLGSC::ShowStageBubble(const StageRwdModel& item) {
    // Must run before `hasStageRwd` is read further down, since a hit sets that flag.
    const bool mask = CheckHasAnyStageRwd();
    engine::Vector3 position{};
    if (progressTran) {
        const engine::Rect bar = progressTran->GetRect();
        // The share is turned into an offset from the bar's middle: on a bar 400 wide, stage 3 of
        // 6 gives 0 and stage 6 gives 200. With `maxStage` at 0 the division is skipped and the
        // left end is used.
        const float share = maxStage > 0 ? static_cast<float>(item.Stage) / static_cast<float>(maxStage) : 0.0f;
        position = progressTran->GetTransform().TransformPoint(
            {bar.width * (share - 0.5f), bar.height / 2.0f + bubbleAnchorY, 0.0f});
    }
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&GetGameObject());
    PageParam param;
    param.Set("gameMode", engine::Value(static_cast<std::int32_t>(kMode)));
    param.Set("mask", engine::Value(mask));
    param.Set("stage", engine::Value(item.Stage));
    param.Set("wPos", engine::Value(position));
    param.Set("hasReward", engine::Value(hasStageRwd));
    BubbleManager::Inst()->Show("BattleActStageRwdBubble", BubbleDirection::Top, &param);
}

void PopPage_CLGSC::OnTapInfo() {
    PageParam param;
    param.Set("gameMode", engine::Value(std::string(kModeName)));
    PageMgr::ShowPopPage("PopPage_BattleActInfo", &param);
}

void PopPage_CLGSC::OnTapJoin() {
    if (State() != kStateCanJoin)
        return;
    Zarn::PurchaseWorkflow::Inst().StartPurchase(joinCost, engine::Delegate<void()>([] { Record().JoinActivity(); }));
}

void PopPage_CLGSC::OnTapFight() {
    if (State() != kStateJoined)
        return;
    Hide(false);
    const std::string plane =
        Zarn::Han::Exist() ? Zarn::Han::Inst()->CurrentPlaneCode().value_or(std::string()) : std::string();
    // Only a plane that is both unusable and a season-manual trial is turned away. The page is
    // already hidden by now, so the callbacks below capture nothing from it, and the versus page
    // opens only after the group command succeeds.
    const bool usable = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneUsable(plane);
    if (usable || !Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->IsExperiencePlane(plane)) {
        Zarn::Realtime::GroupMgr::GroupAutoMatch(static_cast<std::int32_t>(kMode), 0, CurWin(), false, true,
                                                 std::string(), std::string())
            .Then([](const engine::Task<Zarn::Realtime::CommandResult>& done) {
                if (!done.Result().Success())
                    return;
                PageParam param;
                param.Set("AutoStart", engine::Value(true));
                PageMgr::ShowBasePage("PopPage_Versus", &param);
            });
        return;
    }
    // A season-manual trial that has ended: back to the hangar to pick another plane.
    DialogPage::Show(
        "Tip", Zarn::LanguageManager::GetValue("TestFeaturedPlaneEndedMsg", Zarn::LocalizeUtils::GetPlaneName(plane)),
        "", "Ok", engine::Delegate<void()>([] {
            if (Zarn::BGMController::Exist())
                Zarn::BGMController::Inst()->RecoverMainMenuVolume();
            PageMgr::HideAllPopPage();
            BubbleManager::Inst()->HideCurrentBubble();
            PageMgr::ShowBasePage("MainPage");
        }));
}

void PopPage_CLGSC::OnTapReceive() {
    // Relies on the numeric order of the states: anything below `kStateChestDue` has no chest to
    // give.
    if (State() < kStateChestDue)
        return;
    Zarn::LimitedTimeActivityRecordItem& record = Record();
    const bool deferred = record.GetDeferringPeriod() > 0;
    if (!record.IsGotRewardBox() && !deferred) {
        // The chest went meanwhile (the period's grace time ran out): show what holds now.
        Refresh();
        return;
    }
    Zarn::ChestWorkflows::Workflow_OpenChestReward(boxId, engine::Delegate<void()>([] { Record().ReceiveBoxReward(); }),
                                                   {});
    SetProgress(0.0f);
    // `deferred` was read before the chest workflow began, so receiving the chest cannot change
    // this decision. A chest from a past period closes the page; one from the current period
    // leaves it open.
    if (deferred)
        Hide(false);
}

void PopPage_CLGSC::OnTapClose() {
    if (!HideCloseBtn())
        AbstractPage::OnTapClose();
}

// Undoes `OnBringIn`: without the `IgnoreFinger(false)` the map would go on ignoring touches.
// Clearing the parameters keeps them from reaching the next opening.
void PopPage_CLGSC::OnDismiss(bool destroyed) {
    Param.Clear();
    Zarn::ViewMapController::IgnoreFinger(false);
    BattleActivityPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
