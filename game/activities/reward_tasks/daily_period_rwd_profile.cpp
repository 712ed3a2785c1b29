/*
 * Keeps which daily windows were claimed as a bit mask, together with the time of the last claim,
 * which tells what day the mask belongs to. GetPeriodState drops a mask from another day before it
 * reads the bit, then compares the time of day with the window. ReceiveDailyPeriodRwd writes time
 * and bit together before sending the claim, so the next query already answers Received.
 */
#include "game/activities/reward_tasks/daily_period_rwd_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/activities/reward_tasks/daily_period_rwd_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

bool IsToday(double unixSeconds) {
    return TimeManager::Exist() && TimeManager::IsSameDay(TimeManager::Inst()->TimestampToClientTrustyTime(unixSeconds),
                                                          TimeManager::Inst()->ClientTrustyNowTime());
}

} // namespace

void DailyPeriodRwdProfile::LoadProfile(const engine::ValueDict* object) {
    Touch();
    _lastReceiveTime = 0.0;
    _receiveMask = 0;
    if (object == nullptr)
        return;
    try {
        // The time is read first: if the mask then fails to read, the time stays and the mask
        // remains 0.
        _lastReceiveTime = DataUtil::TryGetDouble(*object, "tm", 0.0);
        _receiveMask = DataUtil::TryGetInt(*object, "rcv", 0);
    } catch (const std::exception&) {
        // What was read before the fault stays.
    }
}

DailyPeriodRwdState DailyPeriodRwdProfile::GetPeriodState(std::int32_t windowId) {
    const DailyPeriodRwdCfgItem* window = CfgDataCollection::Get<DailyPeriodRwdCfgData>()->GetPeriod(windowId);
    if (window == nullptr || !TimeManager::Exist())
        return DailyPeriodRwdState::TimeNotArrived;
    // Clears only when something is set, so repeated queries on an unclaimed day do not call Touch
    // each time. The missing clock was ruled out above; otherwise IsToday would answer false and
    // wipe today's claims.
    if (!IsToday(_lastReceiveTime) && (_receiveMask != 0 || _lastReceiveTime != 0.0)) {
        Touch();
        _receiveMask = 0;
        _lastReceiveTime = 0.0;
    }
    const engine::DateTime now = TimeManager::Inst()->ClientTrustyNowTime();
    const float time = static_cast<float>(now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    const bool claimed = (_receiveMask & (1 << window->id)) != 0;
    if (window->startOffset > time)
        return DailyPeriodRwdState::TimeNotArrived;
    // For a window from 43200 to 50400, second 50400 is still claimable and 50401 is Passed,
    // unless its bit is set.
    if (time > window->startOffset + window->sustain)
        return claimed ? DailyPeriodRwdState::Received : DailyPeriodRwdState::Passed;
    return claimed ? DailyPeriodRwdState::Received : DailyPeriodRwdState::CanReceive;
}

void DailyPeriodRwdProfile::ReceiveDailyPeriodRwd(std::int32_t windowId) {
    // Keeps the shift below within bits 0 to 30; window 3, for example, sets 8.
    if (windowId < 0 || windowId > DailyPeriodRwdCfgData::kMaxWindowId)
        return;
    // Both values are saved before the change, since the time and the mask are only meaningful as
    // a pair and a refusal must restore both.
    const double timeBefore = _lastReceiveTime;
    const std::int32_t maskBefore = _receiveMask;
    _lastReceiveTime = TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
    _receiveMask |= 1 << windowId;
    const auto self = ProfileMgr::Get<DailyPeriodRwdProfile>();
    ActivityClaim::Send("OALogic:ReceiveDailyPeriodRwd", {engine::Value(windowId)}, self,
                        [self, timeBefore, maskBefore] {
                            self->_lastReceiveTime = timeBefore;
                            self->_receiveMask = maskBefore;
                        });
}

} // namespace Zarn
