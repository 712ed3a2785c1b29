#pragma once

#include "engine/base/ordered_dict.h"
#include "game/data/profiles/iprofile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Zarn {

/// The player's Dr Ghost record: the best wave ever reached, the chest a battle left behind, and
/// the attack pool. The pool holds `AttackTimes` attacks; the first attack made while it is full
/// starts a refill that gives one back every `CoolingInterval` seconds of server time, and attacks
/// made meanwhile only add to the count. The record comes as the "DrGhost" part of the
/// "ActivityMode" reply key; the two leaderboards' last replies are kept beside it, so that the
/// board page asks again only once they are `DrGhostRankRequestInterval` seconds old.
class GM_DrGhostProfile : public IProfile {
public:
    using RankCallback = std::function<void(const JsonRPCResult&)>;
    static constexpr std::int32_t DrGhostRankRequestInterval = 10;

    /// Reads the "DrGhost" part of the record; none resets it. A malformed part is logged and
    /// keeps what was read.
    void LoadProfile(const engine::ValueDict* dic);

    std::int32_t MaxWave() const { return _maxWave; }
    void SetMaxWave(std::int32_t value) { _maxWave = value; }
    std::int32_t GetBoxLevel() const { return _boxLevel; }
    bool HasBox() const { return _boxLevel >= 0; }
    /// The chest id of the Dr Ghost box in the battle activities' box map; -1 without one.
    std::int32_t GetBoxId() const;
    /// Dr Ghost is open to the player and a chest waits.
    bool NeedRemindReceive() const;

    /// Attacks in use at the server time now; zeroes a count that has fully refilled.
    std::int32_t GetAttackTimes();
    std::int32_t GetRestAttackTimes();
    /// Seconds until the next attack comes back; the whole interval while the pool is full.
    std::int32_t CoolingTime();
    /// A battle begins: the attack is counted here and told to the server.
    void RecordAttack();
    void ReceiveDrGhostBox();

    // The same arithmetic at a given server time, for the battle start and the tests.
    std::int32_t GetAttackTimesAt(double serverTime);
    std::int32_t CoolingTimeAt(double serverTime);
    void RecordAttackAt(double serverTime);

    void SeekWeekRank(RankCallback onSuccess);
    void SeekHistoryRank(RankCallback onSuccess);

    std::int32_t AttackCount() const { return _attackTimes; }
    double CoolingStartTime() const { return _coolingStartTime; }

private:
    void Seek(bool weekly, const char* method, RankCallback onSuccess);

    std::int32_t _boxLevel = -1;
    std::int32_t _maxWave = 0;
    std::int32_t _attackTimes = 0;
    double _coolingStartTime = 0;
    /// When each board was last asked for (real seconds since start-up), and its last reply.
    double _historyRankRequestTime = 0;
    double _weeklyRankRequestTime = 0;
    std::optional<JsonRPCResult> _historyResult;
    std::optional<JsonRPCResult> _weeklyResult;
};

} // namespace Zarn
