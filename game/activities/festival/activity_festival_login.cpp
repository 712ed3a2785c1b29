/*
 * Shows the days of the open login festival as rows and lets the player claim the one that is due.
 * Refresh builds the rows from the festival's reward list, while a profile update only runs
 * FillStates over the rows already there. FillStates asks the login record once for the next day
 * and its wait, and each row derives its state and caption from that pair. The first claimable row
 * then goes to MoveTo, whose routine stays in _moveCor until it resumes, so that a newer scroll or
 * a dismissal can stop it.
 */
#include "game/activities/festival/activity_festival_login.h"

#include "game/activities/activity_manager.h"
#include "game/activities/activity_type.h"
#include "game/activities/festival/festival_login_rwd_cfg_data.h"
#include "game/activities/festival/festival_login_rwd_profile.h"
#include "game/core/time/yielders.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <string>

namespace ZarnGUI {
namespace {

constexpr std::int32_t kLocked = 0;
constexpr std::int32_t kClaimable = 1;
constexpr std::int32_t kClaimed = 2;
/// How far above a row the list stops when it scrolls to it.
constexpr int kScrollOffset = 25;

std::shared_ptr<Zarn::FestivalLoginRwdProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::FestivalLoginRwdProfile>();
}

} // namespace

bool FestivalLoginModel::GetState(std::int32_t currentDay, double waitSeconds) {
    std::int32_t state = kLocked;
    // With currentDay 3 and no wait, days 1 and 2 are claimed, day 3 is claimable and day 4 is
    // locked. With a wait of 3600 seconds day 3 is locked too, but its caption differs from that
    // of day 4 because it is the next to open.
    if (currentDay == Zarn::FestivalLoginRwdProfile::kAllClaimed || (currentDay > 0 && DayIdx < currentDay))
        state = kClaimed;
    else if (waitSeconds <= 0.0 && DayIdx == currentDay)
        state = kClaimable;
    _privateStateProperty.SetValue(state);
    _privateCanReceiveProperty.SetValue(state == kClaimable);
    std::string caption;
    if (state == kClaimed)
        caption = Zarn::LanguageManager::GetValue("Received");
    else if (state == kClaimable)
        caption = Zarn::LanguageManager::GetValue("Claim");
    else if (DayIdx == currentDay)
        caption = Zarn::LanguageManager::GetValue("OAFestLoginTomorrow");
    else
        caption = Zarn::LanguageManager::GetValue("OAFestLoginLater");
    _privateBtnTextProperty.SetValue(std::move(caption));
    return state == kClaimable;
}

void FestivalLoginModel::OnTapBtn() {
    if (State() == kClaimable)
        Record()->ReceiveFestivalLoginRwd(DayIdx);
}

void Activity_FestivalLogin::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void Activity_FestivalLogin::OnBringIn() {
    Refresh();
}

void Activity_FestivalLogin::OnProfileUpdated() {
    RefreshState();
}

void Activity_FestivalLogin::OnDismiss(bool destroyed) {
    if (_moveCor.IsRunning())
        StopRoutine(_moveCor);
    _moveCor = {};
    AbstractPage::OnDismiss(destroyed);
}

void Activity_FestivalLogin::Refresh() {
    const auto festival =
        Zarn::CfgDataCollection::Get<Zarn::FestivalLoginRwdCfgData>()->GetActiveFestival(Zarn::ActivityManager::Now());
    // Without an open festival the page keeps the texts and rows it had.
    if (festival == nullptr)
        return;
    _privateTimeProperty.SetValue(Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::FestivalLogin));
    _privateDesProperty.SetValue(Zarn::LocalizeUtils::GetActivityDes(festival->tag));
    for (std::size_t day = 0; day < festival->rewardList.size(); ++day) {
        const auto row = Zarn::UIBindingHelper::GetItem(static_cast<int>(day), _privateTargetList);
        // Rows count from 0 and days from 1, so row 0 is day 1 and takes the label "Day_1".
        row->DayIdx = static_cast<std::int32_t>(day) + 1;
        row->SetTip(Zarn::LanguageManager::GetValue("Day_" + std::to_string(day + 1)));
        Zarn::ActivityManager::GetActivityRewardModel(festival->rewardList[day], row->RewardList());
    }
    PageHepler::RemoveMoreoutItem(static_cast<int>(festival->rewardList.size()), &_privateTargetList);
    MoveTo(FillStates());
}

void Activity_FestivalLogin::RefreshState() {
    MoveTo(FillStates());
}

std::int32_t Activity_FestivalLogin::FillStates() {
    double wait = 0.0;
    const std::int32_t current = Record()->GetActiveRewardDayIdx(wait);
    std::int32_t first = -1;
    for (const auto& row : _privateTargetList.Items()) {
        // GetState stands first in the condition because it also sets the row: with the operands
        // swapped, rows after the first claimable one would keep their old state.
        if (row->GetState(current, wait) && first < 0)
            first = row->PositionIndex;
    }
    return first;
}

void Activity_FestivalLogin::MoveTo(std::int32_t index) {
    if (index < 0)
        return;
    if (_moveCor.IsRunning())
        StopRoutine(_moveCor);
    _moveCor = StartRoutine(ScrollTo(index));
}

engine::Routine Activity_FestivalLogin::ScrollTo(std::int32_t index) {
    co_await Zarn::Yielders::EndOfFrame();
    // The handle is cleared before scrolling, so that MoveTo and OnDismiss do not try to stop a
    // routine that has already resumed.
    _moveCor = {};
    if (scrollRect)
        Zarn::ScrollRectExtend::MoveTo(*scrollRect, index, kScrollOffset, true);
}

} // namespace ZarnGUI
