/*
 * Drives the goal-list pages of several activities through one shared base. Refresh builds the
 * rows when the active period differs from the one last shown; otherwise, and on profile updates,
 * RefreshState only recomputes them. Rows and tasks are matched by position, so the list must keep
 * the period's task order. A tap claims a finished goal or calls the subclass's Go for an
 * unfinished one, and the page then closes if Go returns true.
 */
#include "game/activities/reward_tasks/activity_reward_task.h"
#include "game/core/text/number_text.h"

#include "game/activities/activity_manager.h"
#include "game/activities/common_reward_task_profile.h"
#include "game/activities/reward_tasks/reward_task_tables.h"
#include "game/core/time/yielders.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/main/main_page.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

using Zarn::RewardTaskState;

/// How far above a row the list stops when it scrolls to it.
constexpr int kScrollOffset = 25;
/// The plane the big fight's Go turns the hangar to.
constexpr const char* kBigFightPlane = "C01";

// States other than claimable and received share the Go caption, though OnTapBtn acts on Go only
// for an unfinished goal.
const char* CaptionOf(RewardTaskState state) {
    switch (state) {
    case RewardTaskState::CanReceive:
        return "Claim";
    case RewardTaskState::Received:
        return "Received";
    default:
        return "OATaskGo";
    }
}

/// The fight rows' Go: to the hangar with a plane of the class or the plane the task names, or to
/// the store's planes for one not owned. False when the row names a class that does not exist.
bool FightGo(const RewardTaskModel& row) {
    const auto planes = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>();
    if (row.limitType == "FJ-CA") {
        // The class name comes from the config as text. An unknown name or None returns false,
        // which makes OnTapBtn leave the page open.
        const auto category = Zarn::ParsePlaneCategory(row.limitVal);
        if (!category || *category == Zarn::PlaneCategory::None)
            return false;
        std::string plane = planes->GetCurrentCategoryPlane(*category);
        // The player may have no current plane in this class; the class's basic plane is shown
        // instead.
        if (plane.empty())
            plane = Zarn::PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(*category);
        PageHepler::ToMainPage(plane);
        return true;
    }
    if (row.limitType == "FJ-ID") {
        if (planes->IsPlaneOwned(row.limitVal))
            PageHepler::ToMainPage(row.limitVal);
        else
            PageHepler::ToStore(PageHepler::StoreType::PushPlane);
    }
    // A row with no limit, or another kind of limit, goes nowhere by itself but still returns
    // true, so the activity page closes.
    return true;
}

} // namespace

// Works from the state last written by GetState. The page pointer is set in Refresh, so a row not
// yet filled ignores the tap.
void RewardTaskModel::OnTapBtn() {
    if (_page == nullptr)
        return;
    switch (static_cast<RewardTaskState>(State())) {
    case RewardTaskState::CanReceive:
        _page->Record()->ReceiveActivePeriodReward(PositionIndex);
        return;
    case RewardTaskState::Unfinish:
        if (_page->Go(*this))
            Zarn::ActivityManager::CloseOAPage(_page->ErasesPath());
        return;
    default:
        return;
    }
}

// The activity's type selects both the record here and the table below. The lookup's result is
// used directly, so each subclass's type must have an entry there.
std::shared_ptr<Zarn::CommonRewardTaskProfile> RewardTaskPage::Record() const {
    return Zarn::RewardTaskKindOf(Type())->record();
}

std::shared_ptr<Zarn::CommonActivityRewardTaskCfgData> RewardTaskPage::Table() const {
    return Zarn::RewardTaskKindOf(Type())->table();
}

void RewardTaskPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void RewardTaskPage::OnBringIn() {
    Refresh();
}

void RewardTaskPage::OnProfileUpdated() {
    RefreshState();
}

// Stops a scroll still waiting for the end of its frame, so that it does not run on a dismissed
// page, and drops the handle before the base class finishes.
void RewardTaskPage::OnDismiss(bool destroyed) {
    if (_moveCor.IsRunning())
        StopRoutine(_moveCor);
    _moveCor = {};
    AbstractPage::OnDismiss(destroyed);
}

void RewardTaskPage::Refresh() {
    const auto period = Table()->GetActivePeriod(Zarn::ActivityManager::Now());
    if (period == nullptr)
        return;
    // The same period means the same tasks, so the rows, rewards and texts stay and only progress
    // is recomputed.
    if (period->id == lastId) {
        RefreshState();
        return;
    }
    _privateTimeProperty.SetValue(Zarn::ActivityManager::Inst()->GetActivityTime(Type()));
    _privateDesProperty.SetValue(Zarn::LocalizeUtils::GetActivityDes(period->tag));
    int index = 0;
    for (const auto& task : period->taskList) {
        if (index >= _privateTargetList.Count())
            _privateTargetList.Add(NewRow());
        const auto row = _privateTargetList.GetItem(index++);
        row->_page = this;
        // Rows are reused between periods; without clearing, a row that held a fight task would
        // keep its old limit for a task that has none.
        row->limitType.clear();
        row->limitVal.clear();
        // Only fight tasks carry a limit. The cast can tell them apart because the base item has a
        // virtual destructor and is therefore polymorphic.
        if (const auto* fight = dynamic_cast<const Zarn::FightRewardTaskCfgItem*>(task.get())) {
            row->limitType = fight->limitType;
            row->limitVal = fight->limitValue;
        }
        Zarn::ActivityManager::GetActivityRewardModel(task->reward, row->RewardList());
        GetState(*row, *task);
    }
    PageHepler::RemoveMoreoutItem(index, &_privateTargetList);
    // Recorded only after the rows are complete, because RefreshState takes this id to find the
    // tasks they belong to.
    lastId = period->id;
    ScrollToFirstClaimable();
}

void RewardTaskPage::RefreshState() {
    // Looks up the period the rows were built from, not the one active now, so positions still
    // point at the right tasks if the active period has changed since.
    const auto period = Table()->GetPeriod(lastId);
    if (period == nullptr)
        return;
    for (const auto& row : _privateTargetList.Items()) {
        const auto position = static_cast<std::size_t>(row->PositionIndex);
        // Skips a row whose position is beyond the period's tasks.
        if (position < period->taskList.size())
            GetState(*row, *period->taskList[position]);
    }
    ScrollToFirstClaimable();
}

// Computes everything a row displays and returns the state as a number. The state comes from the
// record by row position, while the amount comes by target type, so it is not derived from the
// amount shown.
std::int32_t RewardTaskPage::GetState(RewardTaskModel& row, const Zarn::RewardTaskCfgItem& task) {
    const auto record = Record();
    const RewardTaskState state = record->GetActivePeriodTaskState(row.PositionIndex);
    const std::int32_t target = task.targetAmount;
    // Progress beyond the goal is shown as the goal: 2500 of 2000 becomes 2000. The upper bound is
    // kept at 0 or more because std::clamp is undefined when its bounds are reversed.
    const std::int32_t done =
        std::clamp(record->GetActivePeriodTaskCompletedAmount(task.targetType), 0, std::max(target, 0));
    std::vector<engine::Value> args{engine::Value(done), engine::Value(target)};
    std::string key = task.targetType;
    // Charge and consume goals take their title from the activity's name; the others take it from
    // the target type.
    switch (Type()) {
    case Zarn::ActivityType::DailyCharge:
    case Zarn::ActivityType::SumCharge:
    case Zarn::ActivityType::DailyConsume:
    case Zarn::ActivityType::SumConsume:
        key = Zarn::ActivityTypeName(Type());
        break;
    default:
        break;
    }
    // The cost name is added as the third argument, after done and target, for the consume titles.
    // The raw type is kept on the row because the consume pages' Go opens the lab page with it.
    if (Type() == Zarn::ActivityType::DailyConsume || Type() == Zarn::ActivityType::SumConsume) {
        args.emplace_back(Zarn::LocalizeUtils::GetActivityConsumeCostName(task.targetType));
        row.ConsumeType = task.targetType;
    }
    row._tip.SetValue(Zarn::ActivityManager::GetActivityTaskTitle(Type(), key, args));
    row._state.SetValue(static_cast<std::int32_t>(state));
    // Avoids dividing by zero: a goal without a positive target shows a full bar. Otherwise 1500
    // of 2000 gives 0.75.
    const float progress = target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1.0f;
    row._progress.SetValue(std::clamp(progress, 0.0f, 1.0f));
    // Grouped as the goal's own amount is, "1,500/2,000".
    row._progressStr.SetValue(Zarn::NumberText::Count(done) + "/" + Zarn::NumberText::Count(target));
    row._canReceive.SetValue(state == RewardTaskState::CanReceive);
    row._btnText.SetValue(Zarn::LanguageManager::GetValue(CaptionOf(state)));
    return static_cast<std::int32_t>(state);
}

void RewardTaskPage::ScrollToFirstClaimable() {
    if (!ScrollsToClaimable())
        return;
    const auto& rows = _privateTargetList.Items();
    const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return row->State() == static_cast<std::int32_t>(RewardTaskState::CanReceive);
    });
    if (first == rows.end())
        return;
    // Several refreshes can fall within one frame; the waiting scroll is replaced, so only the
    // latest target is used.
    if (_moveCor.IsRunning())
        StopRoutine(_moveCor);
    _moveCor = StartRoutine(ScrollTo((*first)->PositionIndex));
}

// Waiting for the end of the frame puts the move after the row changes made by the call that
// started it. The handle is cleared on resuming, so later calls do not try to stop this routine,
// and the scroll view is checked only after the wait.
engine::Routine RewardTaskPage::ScrollTo(std::int32_t index) {
    co_await Zarn::Yielders::EndOfFrame();
    _moveCor = {};
    if (scrollRect)
        Zarn::ScrollRectExtend::MoveTo(*scrollRect, index, kScrollOffset, true);
}

bool Activity_DailyCharge::Go(const RewardTaskModel&) {
    PageHepler::ToStore(PageHepler::StoreType::Diamond);
    return true;
}

bool Activity_SumCharge::Go(const RewardTaskModel&) {
    PageHepler::ToStore(PageHepler::StoreType::Diamond);
    return true;
}

bool Activity_DailyConsume::Go(const RewardTaskModel& row) {
    PageHepler::ToLabPage(row.ConsumeType);
    return true;
}

bool Activity_SumConsume::Go(const RewardTaskModel& row) {
    PageHepler::ToLabPage(row.ConsumeType);
    return true;
}

bool Activity_DailyFight::Go(const RewardTaskModel& row) {
    return FightGo(row);
}

bool Activity_SumFight::Go(const RewardTaskModel& row) {
    return FightGo(row);
}

bool Activity_BigFight::Go(const RewardTaskModel&) {
    // The hangar page may not exist or may be of another type, in which case the cast gives null
    // and no plane is turned to. The method still returns true, so the activity page closes either
    // way.
    auto* main = dynamic_cast<MainPage*>(PageMgr::GetExistedPage("MainPage"));
    if (main != nullptr && Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(main->CurrentPlane))
        PageHepler::ToMainPage(kBigFightPlane);
    return true;
}

} // namespace ZarnGUI
