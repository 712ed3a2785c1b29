#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/missions/battle/activity_clock.h"
#include "game/missions/battle/limited_time_activity_cfg_data.h"
#include "game/net/json_rpc_result.h"
#include "game/store/res_cost.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Value;
} // namespace engine

namespace Zarn {

struct GameTicketItem;
enum class GameMode : std::int32_t;

/// The player's run in one limited-time mode. A run belongs to one period: joined in it, its wins
/// pass the reward stages (each taken once, a bit per stage), and its chest is due at the win or
/// loss limit, or for a grace time after the period ended on a joined run.
class LimitedTimeActivityRecordItem {
public:
    static constexpr std::int32_t kJoined = 1;

    GameMode _mode{};
    std::int32_t _periodId = 0;
    std::int32_t _state = 0;
    std::int32_t _repeatCnt = 0;
    std::int32_t _receivedStage = 0;
    std::int32_t SuccessCnt = 0;
    std::int32_t FailCnt = 0;

    /// Reads the record from its object (none resets it), then drops the progress of a run whose
    /// period and grace time are over.
    void LoadProfile(const engine::Value* value, const ActivityClock& clock = ActivityClock::Current());
    void Reset();
    void ResetAfterPeriodNeedIfNotDeferring(const ActivityClock& clock);
    /// The run's period while its chest can still be taken after the period ended, else -1.
    std::int32_t GetDeferringPeriod(const ActivityClock& clock = ActivityClock::Current()) const;
    /// Whether a limit was reached in the open period of the run.
    bool IsGotRewardBox(const ActivityClock& clock = ActivityClock::Current()) const;
    bool HasAnyStageReward() const;
    /// 0 not yet won, 1 to take, 2 taken.
    std::int32_t GetStageRewardStatus(std::int32_t stage) const;
    bool IsJoined(const ActivityClock& clock = ActivityClock::Current()) const;
    ResCost GetJoinPrice(const ActivityClock& clock = ActivityClock::Current()) const;
    std::int32_t GetBoxId() const;
    /// Something to take: a stage reward or the chest of a joined run in the open period, or a
    /// deferred chest. A deferred chest counts while the next period is already announced too.
    bool NeedRemind(const ActivityClock& clock = ActivityClock::Current()) const;

    engine::Task<JsonRPCResult> JoinActivity() const;
    engine::Task<JsonRPCResult> ReceiveStageReward(std::int32_t stage) const;
    engine::Task<JsonRPCResult> ReceiveBoxReward() const;

private:
    const GameTicketItem* Ticket() const;
    std::string ModeName() const;
};

/// The player's three limited-time modes, from the battle activities' reply key.
class LimitedTimeActivityProfile : public IProfile {
public:
    static const std::array<GameMode, 3> relativeModes;

    static bool IsRelativeMode(GameMode mode);
    void LoadProfile(const engine::Value& root);
    LimitedTimeActivityRecordItem& GetRecord(GameMode mode);
    /// The first mode with something to take; `GameMode::Null` when none.
    GameMode NeedRemindReceive(const ActivityClock& clock = ActivityClock::Current());

private:
    std::map<GameMode, LimitedTimeActivityRecordItem> _recordDic;
};

} // namespace Zarn
