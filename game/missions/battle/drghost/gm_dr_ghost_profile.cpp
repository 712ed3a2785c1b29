/*
 * Keeps the attack pool as a count and a cooling start time, and works out the refill from the two
 * on demand, with no timer. The methods without a time argument pass the server time to the "At"
 * methods, which hold the arithmetic. Leaderboard requests share one path that limits how often a
 * board is asked for and keeps its last reply.
 */
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

constexpr const char* kParseError = "幽灵博士 - 活动模式数据解析错误:";

double ServerNow() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTime() : 0.0;
}

std::int32_t PoolSize() {
    return CfgDataCollection::GetTextCfg<DrGhostCfgData>()->AttackTimes();
}

std::int32_t Interval() {
    return CfgDataCollection::GetTextCfg<DrGhostCfgData>()->CoolingInterval();
}

} // namespace

void GM_DrGhostProfile::LoadProfile(const engine::ValueDict* dic) {
    if (dic == nullptr) {
        _boxLevel = -1;
        _maxWave = 0;
        _attackTimes = 0;
        _coolingStartTime = 0;
        return;
    }
    try {
        // The default must be -1, because level 0 already counts as a chest.
        _boxLevel = DataUtil::TryGetInt(*dic, "boxLevel", -1);
        _maxWave = DataUtil::TryGetInt(*dic, "wav");
        _attackTimes = DataUtil::TryGetInt(*dic, "tms");
        _coolingStartTime = DataUtil::TryGetDouble(*dic, "cst");
    } catch (const std::exception& error) {
        engine::Log::Exception(error, kParseError);
    }
}

bool GM_DrGhostProfile::NeedRemindReceive() const {
    return GameFuncMgr::IsUnlockDrGhost() && HasBox();
}

// With an interval of 600, a start at 1000 and 3 attacks counted, time 1700 gives floor(700 / 600)
// = 1 back and 2 in use. The stored count stays 3, because the start time stays too; lowering only
// the count would give the same attack back twice.
std::int32_t GM_DrGhostProfile::GetAttackTimesAt(double serverTime) {
    if (_attackTimes <= 0)
        return 0;
    // An interval of 0 or less gives everything back at once, which also avoids a division by
    // zero.
    const std::int32_t interval = Interval();
    // Single precision, as the pool has always been reckoned.
    const std::int32_t back =
        interval > 0 ? static_cast<std::int32_t>(std::floor(static_cast<float>(serverTime - _coolingStartTime) /
                                                            static_cast<float>(interval)))
                     : _attackTimes;
    std::int32_t used = _attackTimes - back;
    if (used <= 0) {
        used = 0;
        _attackTimes = 0;
    }
    // A time before the start makes `back` negative and `used` larger than the stored count; the
    // clamp holds the result to the pool.
    return std::clamp(used, 0, std::max(PoolSize(), 0));
}

std::int32_t GM_DrGhostProfile::CoolingTimeAt(double serverTime) {
    const std::int32_t interval = Interval();
    if (PoolSize() - GetAttackTimesAt(serverTime) >= PoolSize() || interval <= 0)
        return interval;
    // Interval 600 with 700 seconds gone leaves 600 - 100 = 500.
    return interval - static_cast<std::int32_t>(std::fmod(serverTime - _coolingStartTime, interval));
}

void GM_DrGhostProfile::RecordAttackAt(double serverTime) {
    // Runs before the increment, because it zeroes a fully refilled count; the new attack then
    // counts as 1 from a new start. While attacks are still cooling, the start time is left alone.
    if (GetAttackTimesAt(serverTime) == 0)
        _coolingStartTime = serverTime;
    ++_attackTimes;
}

std::int32_t GM_DrGhostProfile::GetAttackTimes() {
    return GetAttackTimesAt(ServerNow());
}

std::int32_t GM_DrGhostProfile::GetRestAttackTimes() {
    return PoolSize() - GetAttackTimes();
}

std::int32_t GM_DrGhostProfile::CoolingTime() {
    return CoolingTimeAt(ServerNow());
}

void GM_DrGhostProfile::RecordAttack() {
    // Must come before the request, which sends the start time this call may change.
    RecordAttackAt(ServerNow());
    AsyncRPCExtensions::OnRequestCompleted(
        Client::Request("MapLogic:RecordAttackDrGhost", {engine::Value(_coolingStartTime)}),
        [](const JsonRPCResult&) {});
}

void GM_DrGhostProfile::Seek(bool weekly, const char* method, RankCallback onSuccess) {
    double& requestTime = weekly ? _weeklyRankRequestTime : _historyRankRequestTime;
    const double now = engine::Time::RealTimeSinceStartup();
    // A kept reply is required as well as a recent request: the times begin at 0, so time alone
    // would block a first request made soon after start-up. A skipped request does not run
    // `onSuccess`.
    if ((weekly ? _weeklyResult : _historyResult) && now - requestTime <= DrGhostRankRequestInterval)
        return;
    requestTime = now;
    // A login drops the record; a reply that comes after it finds none and is dropped. A failed
    // board is silent: the page keeps the rows it shows.
    const std::weak_ptr<GM_DrGhostProfile> self = ProfileMgr::Get<GM_DrGhostProfile>();
    AsyncRPCExtensions::OnRequestSuccess(AsyncJsonRPC::Request(method),
                                         [self, weekly, onSuccess](const JsonRPCResult& reply) {
                                             const auto profile = self.lock();
                                             if (!profile)
                                                 return;
                                             (weekly ? profile->_weeklyResult : profile->_historyResult) = reply;
                                             if (onSuccess)
                                                 onSuccess(reply);
                                         });
}

void GM_DrGhostProfile::SeekWeekRank(RankCallback onSuccess) {
    Seek(true, "LeaderboardLogic:SeekDrGhostWeekRank", std::move(onSuccess));
}

void GM_DrGhostProfile::SeekHistoryRank(RankCallback onSuccess) {
    Seek(false, "LeaderboardLogic:SeekDrGhostHistoryRank", std::move(onSuccess));
}

} // namespace Zarn
