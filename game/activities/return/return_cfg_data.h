#pragma once

#include "game/activities/activity_periods.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A stage of the event's cumulative recharge: the amount to reach in either region's currency.
/// Only `reward` of the base is filled.
struct ReturnRewardTaskCfgItem : RewardTaskCfgItem {
    float targetAmt_CNY = 0;
    float targetAmt_EN = 0;

    /// The target in the store's currency, which prices every package in CN¥ in either region.
    float TargetMoneyAmt() const;
};

/// One row of the event's exchange store.
struct ReturnStoreInfo {
    /// From 1 within its own store, in file order.
    std::int32_t id = 0;
    /// The price's resource ("R-JB" gold puts the row in the gold store).
    std::string priType;
    std::int32_t price = 0;
    /// The price struck through beside it.
    std::int32_t originalPrice = 0;
    std::string resId;
    std::int32_t resAmt = 0;
    /// Purchases allowed over the whole event.
    std::int32_t times = 0;
    /// The discount in tenths: 8 reads "20% off" through the text keyed "0.8".
    float scale = 0;
};

/// The return-player event, from the file "return": its length in days, the login reward of each
/// day, the three task lists (daily, cumulative, break-through), the investment bought in its
/// first days and paid over three, the two stores and the recharge stages.
class ReturnCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "return"; }

    std::int32_t GetDuration() const { return _duration; }
    std::int32_t GoodFortuneDay() const { return _goodFortuneDay; }
    /// The payout of a day from 0; empty past the last one.
    std::vector<RewardContentItem> GoodFortuneRwd(std::int32_t day) const;
    /// The payout days the table holds.
    std::int32_t GoodFortuneDays() const { return static_cast<std::int32_t>(_goodFortuneRwd.size()); }
    /// The reward of a login day from 0; empty for a day the table lacks.
    std::string GetSumLoginRwd(std::int32_t idx) const;
    std::int32_t SumLoginDays() const { return static_cast<std::int32_t>(_sumLoginList.size()); }
    /// Task list 0 daily, 1 cumulative, 2 break-through; empty for any other.
    const std::vector<RewardTaskCfgItem>& GetTaskList(std::int32_t idx) const;
    /// The diamond store for 0, the gold store for any other value.
    const std::vector<ReturnStoreInfo>& GetStoreGoods(std::int32_t idx) const;
    /// Row `goodIdx` (from 1) of store `idx`, or none.
    const ReturnStoreInfo* GetStoreItem(std::int32_t idx, std::int32_t goodIdx) const;
    const std::vector<ReturnRewardTaskCfgItem>& GetSumRechargeItems() const { return _sumRechargeList; }
    /// Stage `idx` from 0, or none.
    const ReturnRewardTaskCfgItem* GetSumRechargeItem(std::int32_t idx) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t _duration = 0;
    std::int32_t _goodFortuneDay = 0;
    std::vector<std::vector<RewardContentItem>> _goodFortuneRwd;
    std::vector<RewardTaskCfgItem> _sumLoginList;
    std::vector<std::vector<RewardTaskCfgItem>> _taskDic;
    std::vector<ReturnStoreInfo> _goldStoreItems;
    std::vector<ReturnStoreInfo> _diamondStoreItems;
    std::vector<ReturnRewardTaskCfgItem> _sumRechargeList;
};

} // namespace Zarn
