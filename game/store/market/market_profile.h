#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/store/market/market_rec_item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The player's market as the server last drew it ("MarketCurList"), in the order the server
/// listed it, and the time of that draw ("MarketCurID"). The server owns the draw, the stock and
/// the spending; the client reads, shows, checks and asks. Every new list replaces the records
/// whole, so a page that holds a record looks it up again by kind and object id after a reply.
///
/// The server names an entry "<main class>-<object id>", such as "Cannon-W_C3" or "X-CKey"; the
/// main classes map to reward kinds (`MarketClass2RewardContentItemK1`) and back again when an
/// entry is bought (`GetFinalItemId`).
class MarketProfile : public JsonProfile, public IProfile {
public:
    double MarketCurID() const { return _marketCurID; }
    void SetMarketCurID(double value) { _marketCurID = value; }

    const std::vector<std::shared_ptr<MarketRecItem>>& GetRecItemList() const { return _recItemList; }
    /// The first record of that kind and object id, or none.
    std::shared_ptr<MarketRecItem> GetMarketRecItem(std::string_view k1, std::string_view objectId) const;
    /// Free entries not yet claimed: what the store's discount marks count.
    std::int32_t DiscountStore_MarkCnt() const;

    /// Buys one purchase of the entry ("StoreLogic:MarketPurchase"), blocking input; the server
    /// takes the price and answers the new market.
    static engine::Task<JsonRPCResult> MarketPurchase(const std::string& k1, const std::string& objectId);
    /// Asks for the day's market ("StoreLogic:MarketFresh") without blocking input.
    static engine::Task<JsonRPCResult> MarketFresh();

    static std::string MarketClass2RewardContentItemK1(std::string_view mainClass);
    static std::string GetDisplayObjectId(std::string_view mainClass, std::string_view objectId);
    static std::string GetFinalItemId(std::string_view k1, std::string_view objectId);

protected:
    /// Text that is no JSON object leaves the market empty; a member whose name has no '-' is
    /// logged and skipped, and the others still load.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    double _marketCurID = 0;
    std::vector<std::shared_ptr<MarketRecItem>> _recItemList;
};

} // namespace Zarn
