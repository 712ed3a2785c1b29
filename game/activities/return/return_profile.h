#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"
#include "game/activities/return/return_activity_type.h"
#include "game/activities/reward_task_state.h"
#include "game/data/profiles/iprofile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The player's return-player event, read from the "Return" member of the activity centre's
/// record: when it started, the login days, task progress, the investment, the store and the
/// recharge. The server alone opens an event; this record only answers what the pages ask and
/// sends the claims, whose new state comes back in the reply.
class ReturnProfile : public IProfile {
public:
    /// The payouts of the investment.
    static constexpr std::int32_t kGoodFortunePayouts = 3;

    /// The signed-in player's record.
    static std::shared_ptr<ReturnProfile> Own();

    /// Reloads from the event's object; none clears the claimed bits, progress, purchases and
    /// the store's offer (and the login count with them) and keeps the rest.
    void LoadProfile(const engine::ValueDict* record);

    std::int32_t GetPassDays() const;
    bool IsActive() const;
    bool IsLastDay() const;
    std::int32_t GetRemainSeconds() const;

    RewardTaskState GetSumLoginReceiveState(std::int32_t day) const;
    /// `tabId` from 1, `taskId` from 0; `curAmt` is the progress counted (the target once claimed).
    RewardTaskState GetTaskState(std::int32_t tabId, std::int32_t taskId, std::int32_t& curAmt) const;
    /// What was recharged during the event, in the store's currency (CN¥).
    float GetSumRechargeAmt() const;
    /// `idx` from 1.
    RewardTaskState GetSumRechargeReceiveState(std::int32_t idx) const;
    /// Store 1 diamonds, 2 gold.
    std::int32_t GetStoreGoodBuyTime(std::int32_t storeId, std::int32_t goodId) const;
    const std::vector<std::int32_t>& GetDiamondStoreGoods() const { return _storeGoodsList; }
    /// Claimable rewards of one tab; `btnIdx` −1 for all of the task tab's lists, else one list.
    std::int32_t GetMarkCntByType(ReturnActivityType type, std::int32_t btnIdx) const;
    /// Every claimable reward of the event, for the hangar's mark.
    std::int32_t AllMarkCnt() const;

    std::int32_t RefreshCnt() const { return _refreshCnt; }
    bool IsGoodFortuneOpen() const { return _isGoodFortuneOpen; }
    /// Days left to buy the investment in, by today's date.
    std::int32_t GoodFortuneOpenRemainDay() const;
    std::int32_t GoodFortuneRcvTimes() const { return _goodFortuneRcvTimes; }
    /// Whether a payout can be claimed now, judged at the moment of asking.
    bool CanReceivegoodFortune() const;
    std::int32_t StartTimestamp() const { return _startTimestamp; }
    std::int32_t LoginNum() const { return _loginNum; }

    /// `day` from 0.
    void ReceiveLoginReward(std::int32_t day) const;
    /// Both from 0.
    void ReceiveTaskReward(std::int32_t tabIdx, std::int32_t taskIdx) const;
    /// `refreshed` runs once the server has answered the refresh with success.
    void RefreshDiamondStore(std::function<void()> refreshed) const;
    /// `tab` 0 diamonds, 1 gold; `itemId` the row's id.
    engine::Task<JsonRPCResult> BuyStoreItem(std::int32_t tab, std::int32_t itemId) const;
    /// `stage` from 0.
    engine::Task<JsonRPCResult> ReceiveRechargeReward(std::int32_t stage) const;
    void ReceiveGoodFortuneReward() const;

private:
    static double Now();

    std::int32_t _startTimestamp = 0;
    bool _isGoodFortuneOpen = false;
    std::int32_t _goodFortuneOpenTime = 0;
    std::int32_t _goodFortuneRcvTimes = 0;
    /// When the last payout was claimed; the payout of today is judged from it when asked.
    std::int64_t _goodFortuneRcvTime = 0;
    std::int32_t _loginNum = 0;
    std::int32_t _sumLoginRcv = 0;
    std::map<std::string, std::int32_t> _taskAmtDic;
    std::map<std::int32_t, std::int32_t> _taskRcvMaskDic;
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> _storeBuyDic;
    std::vector<std::int32_t> _storeGoodsList;
    std::int32_t _sumRechargeRcv = 0;
    float _sumRechargeAmtCNY = 0;
    float _sumRechargeAmtEN = 0;
    std::int32_t _refreshCnt = 0;
};

} // namespace Zarn
