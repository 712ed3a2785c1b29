#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn::Services {

/// A player's return-player event as the server keeps it, under the profile key "ReturnEvent":
/// the client's shape of the activity centre's "Return" member (start, login days, task progress
/// and claimed bits, the investment, the store, the recharge) and what only the server needs,
/// the player's last login before this one ("lastLogin") and the day the login count last moved.
///
/// The server alone opens an event: at a login that comes `kAwayDays` or more of the player's
/// days after the one before, while no event runs. Days are the player's calendar days.
struct ReturnRecord {
    /// Days away that make a player a returning one.
    static constexpr std::int32_t kAwayDays = 7;
    /// Rows of the diamond store on offer at a time.
    static constexpr std::size_t kOfferedRows = 6;
    /// Each paid refresh costs this many diamonds more than the one before; the first is free.
    static constexpr std::int32_t kRefreshStep = 10;
    /// The investment pays out on three days.
    static constexpr std::int32_t kPayouts = 3;

    std::int64_t startTime = 0;
    std::int64_t lastLogin = 0;
    /// The player's day on which the daily tasks were last counted, and on which the login count
    /// last moved.
    std::int64_t countedDay = 0;
    std::int64_t loginDay = 0;
    std::int32_t loginNum = 0;
    std::int32_t loginRcv = 0;
    std::map<std::string, std::int32_t> taskAmt;
    std::map<std::int32_t, std::int32_t> taskRcv;
    bool fortuneOpen = false;
    std::int64_t fortuneOpenTime = 0;
    std::int32_t fortuneRcvTimes = 0;
    std::int64_t fortuneRcvTime = 0;
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> storeBuy;
    std::int32_t refreshCnt = 0;
    std::vector<std::int32_t> goods;
    std::int32_t rechargeRcv = 0;
    float rechargeCNY = 0;
    float rechargeEN = 0;

    static ReturnRecord Read(const PlayerRecord& player);
    /// Stores it and answers the changed record.
    void Write(GameCall& call) const;
    /// The "Return" member the client reads; none while the player never had an event.
    engine::Value ClientObject() const;

    /// Days of the player's calendar from the event's first day to now (0 on that day).
    std::int32_t PassDays(const PlayerRecord& player, double now) const;
    bool IsActive(const PlayerRecord& player, double now) const;
    /// Opens an event that starts now, with a fresh draw of the diamond store.
    void Start(const PlayerRecord& player, double now);
    /// Draws the diamond store's rows on offer.
    void DrawGoods(const PlayerRecord& player);

    /// The investment bought through the store: open while the event runs and within its first
    /// days, once; refused (and nothing is sold) otherwise.
    static void BuyInvestment(GameCall& call);
};

/// The refusal of an investment that is not on sale.
constexpr std::int32_t kInvestmentClosed = -62709;

/// The profile key the server keeps the record under.
constexpr const char* kReturnEventKey = "ReturnEvent";

} // namespace Zarn::Services
