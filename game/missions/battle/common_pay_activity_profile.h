#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/missions/act_mode.h"
#include "game/missions/battle/activity_clock.h"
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

/// The player's run in one tier of the paid team activity. A join opens a run for the week; the
/// run's wins and losses count until the ticket's "suc" wins or "fai" losses, or the tier's window
/// closes, and then its chest is due. Joins of a week and of a day are counted for the free joins.
class CommonPayActivityRecordItem {
public:
    static constexpr std::int32_t kJoined = 1;
    /// A run older than this, counted from the Monday of its first join, never pays its chest.
    static constexpr std::int32_t kForgottenRunSeconds = 14 * 86400;

    ActMode mode = ActMode::None;
    std::int32_t state = 0;
    std::int32_t repeatCnt = 0;
    std::int32_t successCnt = 0;
    std::int32_t failCnt = 0;
    double firstJoinTimestamp = 0;
    double lastJoinTimestamp = 0;
    std::int32_t dailyJoinCount = 0;
    engine::DateTime lastJoinWeekFirstDatDate;

    /// Reads the record from its object; none resets it.
    void LoadRecord(ActMode recordMode, const engine::Value* value);
    void Reset();
    std::int32_t SuccessCnt() const { return successCnt; }
    std::int32_t FailCnt() const { return failCnt; }
    /// Joins made today; 0 when the last join was on another day.
    std::int32_t GetRealtimeDailyJoinCount(const ActivityClock& clock = ActivityClock::Current()) const;
    bool IsJoined(const ActivityClock& clock = ActivityClock::Current()) const;
    /// Free joins today: the week's first join when the ticket offers one, and one more a day for
    /// a player with the season manual's privilege.
    std::int32_t GetDailyFreeCount(const ActivityClock& clock, bool privileged);
    std::int32_t GetDailyFreeCount();
    ResCost GetJoinPrice(const ActivityClock& clock, bool privileged);
    ResCost GetJoinPrice();
    /// Whether the run's chest is due: a limit reached while the window is open, or the window
    /// closed on a joined run within the grace time.
    bool NeedReceive(const ActivityClock& clock = ActivityClock::Current()) const;

    std::string ToString() const;

private:
    const GameTicketItem* Ticket() const;
};

/// The player's four tiers of the paid team activity, from the battle activities' reply key, with
/// the joins and the receipt of a tier's chest.
class CommonPayActivityProfile : public IProfile {
public:
    static constexpr std::array<ActMode, 4> relativeModes{ActMode::C_2v2, ActMode::B_2v2, ActMode::A_2v2,
                                                          ActMode::S_2v2};

    static bool IsRelativeMode(ActMode mode);
    /// Loads the four tiers from the whole battle activity object; none empties them.
    void LoadProfile(const engine::Value& root);
    /// The tier's record, created empty when it is missing.
    CommonPayActivityRecordItem& GetActModeRecord(ActMode mode);
    /// The first tier whose chest is due, else `None`.
    ActMode GetNeedReceiveActMode(const ActivityClock& clock = ActivityClock::Current());

    engine::Task<JsonRPCResult> JoinCommonPayActivity(ActMode mode) const;
    engine::Task<JsonRPCResult> JoinCommonPayActivityInTutorial(ActMode mode) const;
    engine::Task<JsonRPCResult> ReceiveCommonPayActivity(ActMode mode) const;

    std::map<ActMode, CommonPayActivityRecordItem> recordDic;
};

/// The member name of a tier, as the tables, the records and the requests key it.
std::string ActModeName(ActMode mode);

} // namespace Zarn
