// The daily windows and the share tasks in the activity centre: their members of "OAProfile" at
// their places in the fan-out, and how the registry opens and counts them. The windows are always
// open, dated with the current week; the daily share too and the festival share while its table
// has an open period, but only on a device with a share kit: elsewhere no share is ever counted,
// so their rewards could not be earned and the centre does not list them.
#include "game/activities/activity_manager.h"
#include "game/activities/oa_profile.h"
#include "game/activities/reward_tasks/daily_period_rwd_cfg_data.h"
#include "game/activities/reward_tasks/daily_period_rwd_profile.h"
#include "game/activities/reward_tasks/festival_share_cfg_data.h"
#include "game/activities/reward_tasks/share_profiles.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/platform/social/share_mgr.h"

namespace Zarn {
namespace {

template <typename T>
void LoadRecord(const engine::Value* value) {
    const auto object = value != nullptr ? value->AsDict() : nullptr;
    ProfileMgr::Get<T>()->LoadProfile(object.get());
}

const OAProfileMember kDailyPeriod(7, "DailyPeriod", &LoadRecord<DailyPeriodRwdProfile>);
const OAProfileMember kDailyShare(16, "DailyShare", &LoadRecord<DailyShareProfile>);
const OAProfileMember kFestivalShare(17, "FestivalShare", &LoadRecord<FestivalShareProfile>);

/// An activity of every week: open with id 1, dated from this week's Monday to its Sunday.
bool OpenThisWeek(ActivityInfo& info, engine::DateTime now, const char* tag) {
    info.id = 1;
    info.tag = tag;
    info.titleKey = tag;
    info.themeKey = tag;
    info.SetDates(TimeManager::GetWeekFirstDay(now), TimeManager::GetSundayDate(now));
    return true;
}

std::int32_t DailyPeriodCanReceive() {
    const DailyPeriodRwdCfgItem* window =
        CfgDataCollection::Get<DailyPeriodRwdCfgData>()->GetActivePeriod(ActivityManager::Now());
    if (window == nullptr)
        return 0;
    return ProfileMgr::Get<DailyPeriodRwdProfile>()->GetPeriodState(window->id) == DailyPeriodRwdState::CanReceive ? 1
                                                                                                                   : 0;
}

const ActivityRuleEntry kDailyPeriodRule({
    ActivityType::DailyPeriod,
    [](ActivityInfo& info, engine::DateTime now) { return OpenThisWeek(info, now, "DailyPeriod"); },
    nullptr,
    &DailyPeriodCanReceive,
    nullptr,
});

const ActivityRuleEntry kDailyShareRule({
    ActivityType::DailyShare,
    [](ActivityInfo& info, engine::DateTime now) {
        return ShareMgr::Available() && OpenThisWeek(info, now, "DailyShare");
    },
    nullptr,
    [] {
        return ProfileMgr::Get<DailyShareProfile>()->GetActivePeriodTaskState() == RewardTaskState::CanReceive ? 1 : 0;
    },
    nullptr,
});

std::shared_ptr<const RewardSharePeriod> SharePeriod(engine::DateTime now) {
    if (!ShareMgr::Available())
        return nullptr;
    return CfgDataCollection::Get<FestivalShareCfgData>()->GetActivePeriod(now);
}

const ActivityRuleEntry kFestivalShareRule({
    ActivityType::FestivalShare,
    [](ActivityInfo& info, engine::DateTime now) {
        const auto period = SharePeriod(now);
        if (period == nullptr)
            return false;
        info.OpenOn(*period);
        return true;
    },
    [](engine::DateTime now) {
        const auto period = SharePeriod(now);
        return period != nullptr ? period->id : 0;
    },
    [] {
        return ProfileMgr::Get<FestivalShareProfile>()->GetActivePeriodTaskState() == RewardTaskState::CanReceive ? 1
                                                                                                                  : 0;
    },
    nullptr,
});

} // namespace
} // namespace Zarn
