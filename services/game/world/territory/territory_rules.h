#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// The two calendars of the war; the numbers are the client's `ServerRegion`.
enum class WarRegion : std::int32_t { Global = 0, China = 1 };

/// One region of the world map as the region table ("territory", or "territoryOld" for the
/// first map) describes it.
struct TerritoryRegion {
    std::int32_t id = 0;
    std::int32_t tag = 0;
    std::int32_t level = 0;
    std::vector<std::int32_t> links;
    std::string reward;
    std::int32_t defenceWin = 0;
    std::int32_t defenceLoss = 0;
    std::int32_t attackWin = 0;
    std::int32_t attackLoss = 0;
    std::int32_t occupy = 0;
    std::int32_t output = 0;
    std::vector<std::int32_t> robots;
    bool periphery = false;
};

struct TerritoryBidPrice {
    std::int32_t base = 0;
    std::int32_t add = 0;
    std::int32_t max = 0;
};

/// A declaration window: hours after Monday 00:00 (UTC+8) when it opens, hours it stays open, and
/// the seconds after the nominal close in which late bids may still extend a region's window.
struct TerritoryBidPeriod {
    double start = 0;
    double duration = 0;
    std::int32_t delay = 0;
};

/// The war's tables, read the way the client reads them: the region table and the rules file
/// "territoryMisc". The server's own replacement in the data folder's `config/` wins over the
/// shipped file, as it does for the client, which gets it at login. A table that is missing or
/// malformed leaves the war without regions, and every territory method refuses.
class TerritoryRules {
public:
    /// The tables for the map of that generation (the new map from `newMap` on).
    static std::shared_ptr<const TerritoryRules> Load(ServerContext& server, bool newMap);
    /// Parses the two texts; an empty or malformed region table gives no regions, malformed rules
    /// no prices or periods.
    static std::shared_ptr<const TerritoryRules> Parse(const std::string& regionTable, const std::string& misc);
    /// The rules text ("territoryMisc") the server plays by now; empty when there is none.
    static std::string MiscText(ServerContext& server);

    bool Usable() const { return !_regions.empty() && !_prices.empty(); }
    const TerritoryRegion* Region(std::int32_t id) const;
    /// Every region, in table order.
    const std::vector<TerritoryRegion>& Regions() const { return _regions; }
    const TerritoryBidPrice* Price(std::int32_t level) const;
    /// The area's window in that calendar, else the calendar's window of area 0 (China keeps one
    /// window for all areas there); null when neither exists.
    const TerritoryBidPeriod* Period(WarRegion region, std::int32_t tag) const;

    std::int32_t BidCntLimit() const { return _bidCntLimit; }
    std::int32_t MaxOwnTerritoryCount() const { return _maxOwn; }
    double WeeklyRwdTimeOffsetHours() const { return _rewardHours; }
    std::int32_t MemberCntPerGroup() const { return _membersPerGroup; }

private:
    std::vector<TerritoryRegion> _regions;
    std::map<std::int32_t, std::size_t> _index;
    std::map<std::int32_t, TerritoryBidPrice> _prices;
    std::map<std::int32_t, std::map<std::int32_t, TerritoryBidPeriod>> _periods;
    std::int32_t _bidCntLimit = 0;
    std::int32_t _maxOwn = 0;
    double _rewardHours = 0;
    std::int32_t _membersPerGroup = 0;
};

/// What a territory battle chest of a level holds, by the client's "territoryBattleChest".
struct TerritoryChest {
    std::int32_t gold = 0;
    std::int32_t chips = 0;
    std::int32_t blueprints = 0;

    static TerritoryChest OfLevel(ServerContext& server, std::int32_t level);
};

} // namespace Zarn::Services
