/*
 * Derives a chest's timer state, remaining time and shortened duration from its start time and
 * lengths. The time checks take the current time as an argument, so one clock reading can serve
 * several of them. While the chest is timing, the total duration decides; before that, the current
 * unlock bonuses do.
 */
#include "game/chests/battle_chest.h"
#include "game/store/vip/vip_profile.h"

#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

/// The acceleration that shortens chest timers.
constexpr std::int32_t kChestAccelerationId = 4;

} // namespace

double BattleChest::Now() {
    return TimeManager::InstAC()->ServerTimestamp();
}

// Counts from the same start as the whole timer, so a waiting chest can also be counting down.
bool BattleChest::IsWaitingAt(double now) const {
    return waitTime > 0 && _state == BattleChestState::Timing && now - startTime < waitTime;
}

bool BattleChest::IsCountingDownAt(double now) const {
    return _state == BattleChestState::Timing && now - startTime < TotalSustain();
}

// Exact complement of the countdown while timing: at the very second the duration is reached, the
// chest can be opened.
bool BattleChest::CanOpenAt(double now) const {
    return _state == BattleChestState::Timing && now - startTime >= TotalSustain();
}

double BattleChest::Time2FinishAt(double now) const {
    if (_state != BattleChestState::Timing)
        return RealSustain();
    // With a start of 1000 and both durations 3600, a time of 1600 leaves 3000 and 5000 gives 0. A
    // time of 900, before the start, is held at 3600.
    return std::max(0.0, std::min(startTime + TotalSustain() - now, static_cast<double>(sustain)));
}

// The bonuses add up, 0.2 and 0.3 making 0.5. The sum is not capped here.
float BattleChest::UnlockRate() {
    const auto misc = CfgDataCollection::GetMiscCfgData();
    float rate = 0.0F;
    if (ProfileMgr::Get<VipProfile>()->IsVip())
        rate += misc->VipOpenChestAdd();
    if (ProfileMgr::ProgressAccProfile()->IsAccelerating(kChestAccelerationId,
                                                         TimeManager::InstAC()->ServerTimestamp()))
        rate += misc->AccOpenChestAdd();
    return rate;
}

std::int32_t BattleChest::RealSustain() const {
    if (_state == BattleChestState::Timing)
        return std::min(TotalSustain(), sustain);
    // The cap keeps the duration from going negative. A rate of 0.25 on 3601 gives 2700.75,
    // rounded up to 2701.
    const float rate = std::min(UnlockRate(), 1.0F);
    return static_cast<std::int32_t>(std::ceil((1.0F - rate) * static_cast<float>(sustain)));
}

std::string BattleChest::ToString() const {
    return "[BattleChest: slotId=" + slotId + ", league=" + std::to_string(league) +
           ", chestId=" + std::to_string(chestId) + ", chestState=" + std::to_string(static_cast<int>(_state)) +
           ", startTime=" + std::to_string(startTime) + ", sustain=" + std::to_string(sustain) +
           ", waitTime=" + std::to_string(waitTime) + "]";
}

} // namespace Zarn
