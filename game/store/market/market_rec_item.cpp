/*
 * Builds an entry's reward on first read and formats the entry as text; the kept reward does not
 * follow later changes to `k1`, `k2` or `amout`.
 */
#include "game/store/market/market_rec_item.h"

#include "engine/base/formatter.h"

namespace Zarn {

const RewardContentItem& MarketRecItem::resItem() const {
    if (!_resItem)
        _resItem.emplace(k1, k2, amout);
    return *_resItem;
}

std::string MarketRecItem::ToString() const {
    return engine::Format(
        "[MarketRecItem: mainClass={0}, objectID={1},stock={2}, amout={3},costType={4}, cost={5},rec={6}", k1, objectID,
        stock, amout, costType, cost, rec);
}

} // namespace Zarn
