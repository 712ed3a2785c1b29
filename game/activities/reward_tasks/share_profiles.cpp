/*
 * Reads the player's share counters from the server's data and derives from them whether today's
 * share reward is unfinished, claimable or received. Both profiles trust the counters only if the
 * last share was today. The festival one also needs an open period whose id matches the record's.
 * Claims are requests to the server and alter nothing here.
 */
#include "game/activities/reward_tasks/share_profiles.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/activities/reward_tasks/festival_share_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"

namespace Zarn {
namespace {

// Without a time manager there is no active period, so the festival reward reads as unfinished.
std::shared_ptr<const RewardSharePeriod> ActiveSharePeriod() {
    if (!TimeManager::Exist())
        return nullptr;
    return CfgDataCollection::Get<FestivalShareCfgData>()->GetActivePeriod(TimeManager::Inst()->ClientTrustyNowTime());
}

// Reached is tested first, so a received flag left from an earlier day does not show as Received
// before today's shares are made.
RewardTaskState StateOf(bool reached, std::int32_t received) {
    if (!reached)
        return RewardTaskState::Unfinish;
    return received != 0 ? RewardTaskState::Received : RewardTaskState::CanReceive;
}

} // namespace

void ShareRecord::LoadProfile(const engine::ValueDict* object) {
    if (object == nullptr)
        return;
    // Comes before the reads, so it happens even if one of them throws.
    Touch();
    try {
        // A field that is absent falls back to its default and does not keep the earlier value.
        lastShareTime = DataUtil::TryGetDouble(*object, "tm", 0.0);
        _id = DataUtil::TryGetInt(*object, "id", 0);
        _received = DataUtil::TryGetInt(*object, "rcv", 0);
        _count = DataUtil::TryGetInt(*object, "amt", 0);
        _totalCount = DataUtil::TryGetInt(*object, "tc", 0);
    } catch (const std::exception&) {
        // What was read before the fault stays.
    }
}

bool ShareRecord::SharedToday() const {
    return TimeManager::Exist() &&
           TimeManager::IsSameDay(TimeManager::Inst()->TimestampToClientTrustyTime(lastShareTime),
                                  TimeManager::Inst()->ClientTrustyNowTime());
}

RewardTaskState DailyShareProfile::GetActivePeriodTaskState() const {
    return StateOf(SharedToday() && _count >= 1, _received);
}

std::int32_t DailyShareProfile::GetTodaySharedCount() const {
    // _count belongs to the day of the last share, so on a later day it counts as 0.
    return SharedToday() ? _count : 0;
}

void DailyShareProfile::ReceiveActivePeriodReward() const {
    if (GetActivePeriodTaskState() == RewardTaskState::CanReceive)
        Client::BlockedRequest("OALogic:ReceiveDailyShareRwd", {});
}

RewardTaskState FestivalShareProfile::GetActivePeriodTaskState() const {
    const auto period = ActiveSharePeriod();
    // With a target of 3, two shares today are Unfinish; the third gives CanReceive while
    // _received is 0, and Received after that.
    const bool reached = period != nullptr && period->id == _id && SharedToday() && _count >= period->targetCount;
    return StateOf(reached, _received);
}

std::int32_t FestivalShareProfile::GetTodaySharedCount() const {
    const auto period = ActiveSharePeriod();
    return period != nullptr && period->id == _id && SharedToday() ? _count : 0;
}

void FestivalShareProfile::ReceiveActivePeriodReward() const {
    if (GetActivePeriodTaskState() == RewardTaskState::CanReceive)
        Client::BlockedRequest("OALogic:ReceiveFestivalShareRwd", {});
}

} // namespace Zarn
