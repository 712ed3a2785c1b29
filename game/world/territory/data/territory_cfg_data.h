#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

enum class ServerRegion : std::int32_t;
struct TerritoryCfgItem;
struct TerritoryRegionRecord;

/// What a region of a level costs to bid for in a week.
struct BidPriceCfgItem {
    /// The first bid of the week.
    std::int32_t basePrice = 0;
    /// The least raise over the current bid.
    std::int32_t addPrice = 0;
    std::int32_t maxPrice = 0;

    std::string ToString() const;
};

/// The declaration window of a war area, counted from Monday 00:00 at UTC+8.
struct BidPeriodCfgItem {
    /// Hours from Monday 00:00 to the opening.
    float startTimeOffset = 0.0f;
    /// Hours the window is open.
    float duration = 0.0f;
    /// Seconds after the nominal close during which a late bid still keeps its region open.
    std::int32_t bidCloseDelay = 0;

    std::string ToString() const;
};

/// The rules of the territory war ("territoryMisc"): bid prices by region level, the squadron's
/// limits, the hour of the weekly rewards, the group size and the declaration windows of each
/// server region; beside them the region colours of the season's map ("mapRegionColor", or
/// "mapRegionColorOld" for the old map). It also answers whether a window is open.
///
/// "territoryMisc" is one object: "bidPrice" maps a level to {"base", "add", "max"}; "bidCntLimit",
/// "maxOwnTerritoryCount", "weeklyRwdTimeOffsetHours" and "memberCntPerGroup" are numbers (or
/// numeric texts; anything else reads 0); "Global" and "China" each hold "bidPeriod", an area tag
/// to {"start": hours, "duration": hours, "delay": seconds}; China may give one window for every
/// area under area 0. Without "bidPrice" or either "bidPeriod" the rules do not load: at the
/// table's first load the failure goes to the caller, and a new text pushed while the game runs
/// (`LoaddTerritoryMisc`) is refused with the old rules kept.
///
/// Every window test reads the time as the wall clock of UTC+8 and uses the build's server region.
class TerritoryCfgData : public TextCfgData {
public:
    static constexpr const char* kMiscFile = "territoryMisc";
    static constexpr const char* kNewColorFile = "mapRegionColor";
    static constexpr const char* kOldColorFile = "mapRegionColorOld";
    /// A bid this close to the nominal close extends its region's window.
    static constexpr double kLateBidSeconds = 60.0;

    std::string ConfigFileName() const override { return ""; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    /// Reads the rules and the season's colours from their files.
    void LoadRules();
    /// Replaces the rules with those of the text, only when the whole text reads; otherwise the
    /// failure is logged and the rules stay. Whether they were replaced.
    bool LoaddTerritoryMisc(const std::optional<std::string>& text);
    /// Refills the colours from the season's colour file.
    void LoadTerritoryRegionColor();

    // The region table's lookups, for callers that hold the rules.
    std::shared_ptr<const TerritoryCfgItem> GetTerritoryCfgItem(std::int32_t id) const;
    std::vector<std::shared_ptr<const TerritoryCfgItem>> GetAllTerritoryCfg() const;
    std::vector<std::int32_t> GetAllTerritoryId() const;
    std::vector<std::int32_t> GetAllTerritoryIdByLev(std::int32_t level) const;
    std::vector<std::int32_t> GetAllAdjacentId(const std::vector<std::int32_t>& ids) const;
    std::map<std::int32_t, std::int32_t> GetAllTerritoryLev() const;

    /// The prices of a region level, or null.
    const BidPriceCfgItem* GetBidPriceCfgItem(std::int32_t regionLevel) const;
    /// The area's window in that server region, else that of area 0, else null.
    const BidPeriodCfgItem* GetBidPeriodCfgItem(ServerRegion serverRegion, std::int32_t areaTag) const;
    /// The colour text of an owner's colour index: null below 1, the last colour above the count.
    std::optional<std::string> GetTerritoryCLR(std::int32_t colourIndex) const;
    const std::vector<std::string>& RegionColors() const { return _regionColors; }

    /// Whether the area's window is open at `timestamp`, up to its final close. `seconds` is the
    /// time to that close while open, the time to the opening before it, minus the time since the
    /// final close after it, and −1 without a window.
    bool IsAreaInBidPeriod(std::int32_t areaTag, double timestamp, double& seconds) const;
    /// Whether one region still takes bids: as the area's window, except that a bid in the last
    /// minute before the nominal close, or after it, keeps the region open until the start of the
    /// second minute after the bid's, never past the final close. −1 without a window or record.
    bool IsTerritoryInBidPeriod(const TerritoryRegionRecord* record, std::int32_t areaTag, double timestamp,
                                double& seconds) const;
    /// Seconds from `timestamp` to the area's final close, when the battles are arranged;
    /// negative once it has passed, 0 without a window.
    double GetSecondToArrange(std::int32_t areaTag, double timestamp) const;

    /// The start, nominal close and final close of the area's window in the week of `timestamp`,
    /// as Unix seconds; false without a window.
    bool GetBidWindow(std::int32_t areaTag, double timestamp, double& start, double& close, double& finalClose) const;
    /// The end of the extension a bid at `bidTime` gives: the start of the second minute after
    /// its minute, at most `finalClose`.
    static double BidExtension(double bidTime, double finalClose);

    std::int32_t BidCntLimit() const { return _rules.bidCntLimit; }
    std::int32_t MaxOwnTerritoryCount() const { return _rules.maxOwnTerritoryCount; }
    float WeeklyRwdTimeOffsetHours() const { return _rules.weeklyRwdTimeOffsetHours; }
    std::int32_t MemberCntPerGroup() const { return _rules.memberCntPerGroup; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    struct Rules {
        std::map<std::int32_t, BidPriceCfgItem> bidPrices;
        std::map<ServerRegion, std::map<std::int32_t, BidPeriodCfgItem>> bidPeriods;
        std::int32_t bidCntLimit = 0;
        std::int32_t maxOwnTerritoryCount = 0;
        float weeklyRwdTimeOffsetHours = 0.0f;
        std::int32_t memberCntPerGroup = 0;
    };
    /// The rules of a text; throws on a text that lacks a required section.
    static Rules ParseMisc(const std::optional<std::string>& text);
    void LoadMisc();

    Rules _rules;
    std::vector<std::string> _regionColors;
};

} // namespace Zarn
