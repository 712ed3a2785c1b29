#pragma once

#include "game/chests/reward_content_item.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// One entry of the player's daily market: the goods (a reward kind and an object id), how many
/// purchases the entry allows, what one purchase gives, and its price. The price grows with every
/// purchase: the next one costs `cost` × (`rec` + 1) of `costType`, and a `cost` below 1 makes the
/// entry a free one to claim.
struct MarketRecItem {
    std::string k1;
    std::string objectID;
    std::string k2;
    std::int32_t stock = 0;
    std::int32_t amout = 0;
    std::string costType;
    std::int32_t cost = 0;
    std::int32_t rec = 0;

    /// The goods as a reward, built on first read and kept.
    const RewardContentItem& resItem() const;
    std::int32_t LeftStock() const { return stock - rec; }
    bool OverSale() const { return rec >= stock; }
    bool IsFree() const { return cost < 1; }
    /// What the next purchase costs.
    std::int32_t NextPrice() const { return cost * (rec + 1); }

    std::string ToString() const;

private:
    mutable std::optional<RewardContentItem> _resItem;
};

} // namespace Zarn
