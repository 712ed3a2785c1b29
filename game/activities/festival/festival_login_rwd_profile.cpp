/*
 * Tracks the last login reward day the player claimed and when, and works out from them which day
 * comes next. GetActiveRewardDayIdx combines the record with the open festival's reward list and
 * sets the wait when today's claim is already made. ReceiveFestivalLoginRwd changes the record
 * before the claim is sent, and its callback restores the earlier values.
 */
#include "game/activities/festival/festival_login_rwd_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/activities/festival/festival_login_rwd_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>

namespace Zarn {
namespace {

engine::DateTime Now() {
    return TimeManager::Exist() ? TimeManager::Inst()->ClientTrustyNowTime() : engine::DateTime::UnixEpoch();
}

double ServerNow() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

bool IsToday(double unixSeconds) {
    return TimeManager::Exist() && TimeManager::IsSameDay(TimeManager::Inst()->TimestampToClientTrustyTime(unixSeconds),
                                                          TimeManager::Inst()->ClientTrustyNowTime());
}

} // namespace

void FestivalLoginRwdProfile::LoadProfile(const engine::ValueDict* object) {
    // A null object keeps the record as it was.
    if (object != nullptr) {
        Touch();
        try {
            _id = DataUtil::TryGetInt(*object, "id", 0);
            _lastReceiveTime = DataUtil::TryGetDouble(*object, "tm", 0.0);
            receivedDayIdx = DataUtil::TryGetInt(*object, "day", 0);
        } catch (const std::exception&) {
            // What was read before the fault stays.
        }
    }
    // A negative day would make the next day 0 or less, which matches no row, since days count
    // from 1.
    receivedDayIdx = std::max(receivedDayIdx, 0);
}

std::int32_t FestivalLoginRwdProfile::GetActiveRewardDayIdx(double& waitSeconds) {
    waitSeconds = 0.0;
    const auto festival = CfgDataCollection::Get<FestivalLoginRwdCfgData>()->GetActiveFestival(Now());
    if (festival == nullptr)
        return kNoFestival;
    // A record of an earlier festival reads as empty for the open one. It is not emptied: a login
    // hands it over before the server's planned tables have replaced the shipped ones.
    const bool ours = festival->id == _id;
    const std::int32_t day = ours ? receivedDayIdx + 1 : 1;
    // With 7 rewards, a record at day 6 gives day 7, while one at day 7 gives 8, which is past the
    // list, so everything is claimed.
    if (static_cast<std::int32_t>(festival->rewardList.size()) < day)
        return kAllClaimed;
    // A claim made today holds the next day back until tomorrow. A time of 0 stands for no claim
    // and causes no wait.
    if (ours && _lastReceiveTime > 0.0 && IsToday(_lastReceiveTime))
        waitSeconds = TimeManager::Exist() ? TimeManager::Inst()->SecondsToTomorrow() : 0;
    return day;
}

void FestivalLoginRwdProfile::ReceiveFestivalLoginRwd(std::int32_t day) {
    const auto festival = CfgDataCollection::Get<FestivalLoginRwdCfgData>()->GetActiveFestival(Now());
    if (festival == nullptr)
        return;
    // Both values are copied before they are overwritten, because the callback runs later and
    // needs the old ones: a claim of day 3 over day 2 goes back to 2 with its earlier time.
    const std::int32_t dayBefore = receivedDayIdx;
    const double timeBefore = _lastReceiveTime;
    receivedDayIdx = day;
    _lastReceiveTime = ServerNow();
    // The record's id comes only from the server's copy.
    const auto self = ProfileMgr::Get<FestivalLoginRwdProfile>();
    ActivityClaim::Send("OALogic:ReceiveFestivalLoginRwd", {engine::Value(festival->id), engine::Value(day)}, self,
                        [self, dayBefore, timeBefore] {
                            self->receivedDayIdx = dayBefore;
                            self->_lastReceiveTime = timeBefore;
                        });
}

} // namespace Zarn
