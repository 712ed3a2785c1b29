/*
 * Shows the day's reward windows as rows and sends the claim when an open one is tapped. Refresh
 * builds the whole page, rewards included, when it is brought in; RefreshState updates only hours,
 * state and caption after a profile change. Both set a row's window id before calling Fill, which
 * uses it to ask the profile for the state, and a later tap relies on that stored state and id.
 */
#include "game/activities/reward_tasks/activity_daily_period.h"

#include "engine/base/formatter.h"
#include "game/activities/activity_manager.h"
#include "game/activities/activity_type.h"
#include "game/activities/reward_tasks/daily_period_rwd_cfg_data.h"
#include "game/activities/reward_tasks/daily_period_rwd_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

#include <fmt/format.h>

namespace ZarnGUI {
namespace {

using Zarn::DailyPeriodRwdState;

std::shared_ptr<Zarn::DailyPeriodRwdProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::DailyPeriodRwdProfile>();
}

/// The button's caption of each state, in the enumeration's order.
constexpr const char* kCaptions[] = {"OADailyPeriodLater", "Claim", "Received", "OADailyPeriodMissed"};

} // namespace

// Cuts off the fraction, then splits off the hours and minutes; leftover seconds are dropped. For
// example, 45000 gives 12 hours and 1800 / 60 = 30 minutes, "12:30". Hours do not wrap at
// midnight, so 90000 reads "25:00".
std::string Activity_DailyPeriod::ConvertSecOffsetToHM(float seconds) {
    const auto whole = static_cast<std::int32_t>(seconds);
    return fmt::format("{:02}:{:02}", whole / 3600, whole % 3600 / 60);
}

// Needs periodIdx to be set already, because the state is looked up by it and not by the window
// passed in.
void DailyPeriodModel::Fill(const Zarn::DailyPeriodRwdCfgItem& window) {
    // The hours are joined by the language's own range sign, as its dates are.
    _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue(
        "DateRange", Activity_DailyPeriod::ConvertSecOffsetToHM(window.startOffset),
        Activity_DailyPeriod::ConvertSecOffsetToHM(window.startOffset + window.sustain)));
    const DailyPeriodRwdState state = Record()->GetPeriodState(periodIdx);
    _privateStateProperty.SetValue(static_cast<std::int32_t>(state));
    _privateCanReceiveProperty.SetValue(state == DailyPeriodRwdState::CanReceive);
    // The state is the index into the captions, so a new state needs its caption at the matching
    // position.
    _privateBtnTextProperty.SetValue(Zarn::LanguageManager::GetValue(kCaptions[static_cast<std::size_t>(state)]));
}

// Judges by the state of the last Fill and does not ask the profile again. The row itself is not
// changed here; it shows the result at the next Fill.
void DailyPeriodModel::OnTapBtn() {
    if (State() == static_cast<std::int32_t>(DailyPeriodRwdState::CanReceive))
        Record()->ReceiveDailyPeriodRwd(periodIdx);
}

void Activity_DailyPeriod::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void Activity_DailyPeriod::OnBringIn() {
    Refresh();
}

void Activity_DailyPeriod::OnProfileUpdated() {
    RefreshState();
}

void Activity_DailyPeriod::Refresh() {
    const auto* windows = Zarn::CfgDataCollection::Get<Zarn::DailyPeriodRwdCfgData>()->GetAllPeriod();
    if (windows == nullptr)
        return;
    _privateTimeProperty.SetValue(Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::DailyPeriod));
    _privateDesProperty.SetValue(Zarn::LocalizeUtils::GetActivityDes("DailyPeriod"));
    int index = 0;
    for (const Zarn::DailyPeriodRwdCfgItem& window : *windows) {
        const auto row = Zarn::UIBindingHelper::GetItem(index++, _privateTargetList);
        row->periodIdx = window.id;
        Zarn::ActivityManager::GetActivityRewardModel(window.reward, row->RewardList());
        row->Fill(window);
    }
    // The index now equals the number of windows, so rows left from a longer list are dropped.
    PageHepler::RemoveMoreoutItem(index, &_privateTargetList);
}

// Leaves the reward lists, time and description alone, since a profile update changes only where
// the windows stand.
void Activity_DailyPeriod::RefreshState() {
    const auto* windows = Zarn::CfgDataCollection::Get<Zarn::DailyPeriodRwdCfgData>()->GetAllPeriod();
    if (windows == nullptr)
        return;
    int index = 0;
    for (const Zarn::DailyPeriodRwdCfgItem& window : *windows) {
        const auto row = Zarn::UIBindingHelper::GetItem(index++, _privateTargetList);
        row->periodIdx = window.id;
        row->Fill(window);
    }
}

} // namespace ZarnGUI
