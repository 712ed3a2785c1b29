#pragma once

#include "game/activities/activity_periods.h"
#include "game/chests/reward_content_item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One exchange offer of a festival: what one exchange costs, what it gives, and how often the
/// player may take it during the festival (0: never).
struct FestivalExchangeVoucher {
    std::int32_t voucherId = 0;
    std::int32_t maxExchangeTimes = 0;
    std::vector<RewardContentItem> fromRes;
    std::vector<RewardContentItem> toRes;

    std::string ToString() const;
};

/// A festival of exchanges: its window and its offers in order.
struct FestivalExchangePeriod : BasicActivityCfgPeriod {
    std::vector<FestivalExchangeVoucher> voucherList;

    /// The first offer with that id, or null.
    const FestivalExchangeVoucher* GetFestivalExchangeVoucher(std::int32_t voucherId) const;
    std::string ToString() const;
};

/// "festivalExchange": the festivals of exchanges, searched in file order. Each is a period of the
/// shared format with "vc", its offers {"vid", "m", "f" cost, "t" gain}. A festival without "s",
/// "h" or "vc" fails the load.
class FestivalExchangeCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "festivalExchange"; }

    std::shared_ptr<const FestivalExchangePeriod> GetActivePeriod(engine::DateTime now) const;
    std::shared_ptr<const FestivalExchangePeriod> GetPeriod(std::int32_t id) const;
    const std::vector<std::shared_ptr<const FestivalExchangePeriod>>& GetAllPeriod() const { return allItems; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const FestivalExchangePeriod>> allItems;
};

} // namespace Zarn
