#pragma once

#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// The two calendars of the war; the numbers are the client's `ServerRegion`.
enum class WarRegion : std::int32_t { Global = 0, China = 1 };

/// The war's tables, read by the client's own table classes: the region table and the rules file
/// "territoryMisc". The server's own replacement in the data folder's `config/` wins over the
/// shipped file, as it does for the client, which gets it at login. A table that is missing or
/// malformed leaves the war without regions, and every territory method refuses.
class TerritoryRules {
public:
    /// The tables for the map of that generation (the new map from `newMap` on).
    static std::shared_ptr<const TerritoryRules> Load(ServerContext& server, bool newMap);
    /// Parses the two texts; an empty or malformed region table gives no regions, and rules the client
    /// would refuse (malformed, or short of the prices or of either calendar's windows) give none.
    static std::shared_ptr<const TerritoryRules> Parse(const std::string& regionTable, const std::string& misc);
    /// The rules text ("territoryMisc") the server plays by now; empty when there is none.
    static std::string MiscText(ServerContext& server);

    /// Whether there are regions, rules, and a price for at least one region's level.
    bool Usable() const { return _usable; }
    const TerritoryCfgItem* Region(std::int32_t id) const;
    /// Every region, in table order.
    auto Regions() const {
        return _regions.GetAllTerritoryCfg() |
               std::views::transform([](const auto& row) -> const TerritoryCfgItem& { return *row; });
    }
    const BidPriceCfgItem* Price(std::int32_t level) const { return _misc.GetBidPriceCfgItem(level); }
    /// The area's window in that calendar, else the calendar's window of area 0 (China keeps one
    /// window for all areas there); null when neither exists.
    const BidPeriodCfgItem* Period(WarRegion region, std::int32_t tag) const;

    std::int32_t BidCntLimit() const { return _misc.BidCntLimit(); }
    std::int32_t MaxOwnTerritoryCount() const { return _misc.MaxOwnTerritoryCount(); }
    double WeeklyRwdTimeOffsetHours() const { return _misc.WeeklyRwdTimeOffsetHours(); }
    std::int32_t MemberCntPerGroup() const { return _misc.MemberCntPerGroup(); }

private:
    RealTerritoryCfgData _regions;
    TerritoryCfgData _misc;
    bool _usable = false;
};

/// What a territory battle chest of a level holds, by the client's "territoryBattleChest".
struct TerritoryChest {
    std::int32_t gold = 0;
    std::int32_t chips = 0;
    std::int32_t blueprints = 0;

    static TerritoryChest OfLevel(ServerContext& server, std::int32_t level);
};

} // namespace Zarn::Services
