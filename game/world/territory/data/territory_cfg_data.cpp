/*
 * Holds the bidding rules and region colours, and works out when an area or a single region takes
 * bids. ParseMisc builds the rules as a whole before they replace `_rules`, the colours load
 * separately, and region queries pass on to the table that Regions finds. The time questions start
 * at GetBidWindow, which gives a start, a close and a final close in the week of the timestamp;
 * IsTerritoryInBidPeriod adds BidExtension for late bids. Both period checks report in `seconds`
 * the time left to the start or the end, negative once bidding is over or when no window exists.
 */
#include "game/world/territory/data/territory_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config.h"
#include "game/data/config/platform_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_region_record.h"
#include "game/world/territory/season_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Zarn {

namespace {

// Being a float keeps the hour products in GetBidWindow in single precision; a double here would
// widen them before they are rounded.
constexpr float kSecondsPerHour = 3600.0f;
constexpr double kSecondsPerMinute = 60.0;
// A late bid keeps its region open to the start of the second minute after its own.
constexpr double kExtensionSeconds = 120.0;
// The key of the window that serves areas without one of their own.
constexpr std::int32_t kAnyArea = 0;

// The sections of the rules named by the server regions, in the order they are rebuilt.
constexpr std::pair<ServerRegion, const char*> kServerRegions[] = {{ServerRegion::Global, "Global"},
                                                                   {ServerRegion::China, "China"}};

// Looked up at each call, so no pointer to the table is kept here.
std::shared_ptr<RealTerritoryCfgData> Regions() {
    return CfgDataCollection::Get<RealTerritoryCfgData>();
}

std::int32_t IntKey(const std::string& key, const char* section) {
    const auto value = engine::NumberParse::TryParseInt32(key);
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" of {} is no integer", key, section));
    return *value;
}

// Throws for a missing section, so ParseMisc can use the result without a null check; `where` only
// completes the message.
std::shared_ptr<engine::ValueDict> Section(const engine::ValueDict* dict, std::string_view key,
                                           std::string_view where) {
    auto section = DataUtil::TryGetDictionary(dict, key);
    if (section == nullptr)
        throw std::invalid_argument(fmt::format("territoryMisc has no \"{}\"{}", key, where));
    return section;
}

} // namespace

std::string BidPriceCfgItem::ToString() const {
    return fmt::format("basePrice = {},addPrice = {},maxPrice = {}", basePrice, addPrice, maxPrice);
}

std::string BidPeriodCfgItem::ToString() const {
    return fmt::format("startTimeOffset = {}, duration = {}, bidCloseDelay = {}", startTimeOffset, duration,
                       bidCloseDelay);
}

bool TerritoryCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == kMiscFile || fileName == kNewColorFile;
}

void TerritoryCfgData::Load(const std::optional<std::string>&) {
    LoadRules();
}

// An exception from the rules ends the load before the colours are read again, whereas an error in
// parsing the colours is caught in their own method.
void TerritoryCfgData::LoadRules() {
    LoadMisc();
    LoadTerritoryRegionColor();
}

void TerritoryCfgData::LoadMisc() {
    // ParseMisc throws before the assignment happens, so a bad file leaves the earlier rules in
    // place and the exception goes on to the caller.
    _rules = ParseMisc(ConfigDataHelper::ReadFileContent(kMiscFile, true));
}

// The same parse as in LoadMisc, but a failure is logged and returned as false, so the caller can
// carry on with the rules it had.
bool TerritoryCfgData::LoaddTerritoryMisc(const std::optional<std::string>& text) {
    try {
        _rules = ParseMisc(text);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "territoryMisc: the rules stay as they were");
        return false;
    }
}

// Fills a local set and returns it only when complete, so no half-read rules are ever stored. A
// missing section, a key that is no integer or an entry that is no object throws.
TerritoryCfgData::Rules TerritoryCfgData::ParseMisc(const std::optional<std::string>& text) {
    if (!text)
        throw std::invalid_argument("territoryMisc has no text");
    const auto root = engine::Json::Parse(*text).AsDict();
    if (root == nullptr)
        throw std::invalid_argument("territoryMisc is no object");
    Rules rules;
    for (const auto& entry : *Section(root.get(), "bidPrice", "")) {
        const auto prices = entry.value.AsDict();
        if (prices == nullptr)
            throw std::invalid_argument("the prices of level " + entry.key + " are no object");
        rules.bidPrices[IntKey(entry.key, "bidPrice")] = {DataUtil::TryGetInt(*prices, "base"),
                                                          DataUtil::TryGetInt(*prices, "add"),
                                                          DataUtil::TryGetInt(*prices, "max")};
    }
    rules.bidCntLimit = DataUtil::TryGetInt(*root, "bidCntLimit");
    rules.maxOwnTerritoryCount = DataUtil::TryGetInt(*root, "maxOwnTerritoryCount");
    rules.weeklyRwdTimeOffsetHours = DataUtil::TryGetFloat(*root, "weeklyRwdTimeOffsetHours");
    rules.memberCntPerGroup = DataUtil::TryGetInt(*root, "memberCntPerGroup");
    // Each listed server region is read, not just the one in use, so a text that lacks either
    // section or its "bidPeriod" is refused as a whole.
    for (const auto& [region, name] : kServerRegions) {
        const auto serverRegion = Section(root.get(), name, "");
        auto& areas = rules.bidPeriods[region];
        for (const auto& entry : *Section(serverRegion.get(), "bidPeriod", fmt::format(" in \"{}\"", name))) {
            const auto period = entry.value.AsDict();
            if (period == nullptr)
                throw std::invalid_argument(fmt::format("the window of area {} in {} is no object", entry.key, name));
            areas[IntKey(entry.key, "bidPeriod")] = {DataUtil::TryGetFloat(*period, "start"),
                                                     DataUtil::TryGetFloat(*period, "duration"),
                                                     DataUtil::TryGetInt(*period, "delay")};
        }
    }
    return rules;
}

void TerritoryCfgData::LoadTerritoryRegionColor() {
    // Emptied first, so when the season's colour file cannot be read there are no colours, rather
    // than those of the other map.
    _regionColors.clear();
    const bool newMap = ProfileMgr::Get<SeasonProfile>()->IsTerritoryNewSeason();
    const auto text = ConfigDataHelper::ReadFileContent(newMap ? kNewColorFile : kOldColorFile, true);
    if (!text)
        return;
    try {
        const auto colors = engine::Json::Parse(*text).AsList();
        if (colors == nullptr)
            throw std::invalid_argument("the region colours are no list");
        for (const engine::Value& color : *colors)
            _regionColors.push_back(color.ToString());
    } catch (const std::exception& error) {
        // Drops the colours added before the exception, so the list is either whole or empty.
        _regionColors.clear();
        engine::Log::Exception(error, newMap ? kNewColorFile : kOldColorFile);
    }
}

std::shared_ptr<const TerritoryCfgItem> TerritoryCfgData::GetTerritoryCfgItem(std::int32_t id) const {
    return Regions()->GetTerritoryCfgItem(id);
}

std::vector<std::shared_ptr<const TerritoryCfgItem>> TerritoryCfgData::GetAllTerritoryCfg() const {
    return Regions()->GetAllTerritoryCfg();
}

std::vector<std::int32_t> TerritoryCfgData::GetAllTerritoryId() const {
    return Regions()->GetAllTerritoryId();
}

std::vector<std::int32_t> TerritoryCfgData::GetAllTerritoryIdByLev(std::int32_t level) const {
    return Regions()->GetAllTerritoryIdByLev(level);
}

std::vector<std::int32_t> TerritoryCfgData::GetAllAdjacentId(const std::vector<std::int32_t>& ids) const {
    return Regions()->GetAllAdjacentId(ids);
}

std::map<std::int32_t, std::int32_t> TerritoryCfgData::GetAllTerritoryLev() const {
    return Regions()->GetAllTerritoryLev();
}

// The pointer leads into `_rules`, so it must not be kept across a load that replaces them; null
// means the level has no prices.
const BidPriceCfgItem* TerritoryCfgData::GetBidPriceCfgItem(std::int32_t regionLevel) const {
    const auto found = _rules.bidPrices.find(regionLevel);
    return found == _rules.bidPrices.end() ? nullptr : &found->second;
}

const BidPeriodCfgItem* TerritoryCfgData::GetBidPeriodCfgItem(ServerRegion serverRegion, std::int32_t areaTag) const {
    const auto region = _rules.bidPeriods.find(serverRegion);
    if (region == _rules.bidPeriods.end())
        return nullptr;
    // The area's own window comes first, then entry 0. With entries 0 and 3, area 3 gets its own
    // and area 5 gets that of 0.
    for (const std::int32_t area : {areaTag, kAnyArea})
        if (const auto found = region->second.find(area); found != region->second.end())
            return &found->second;
    return nullptr;
}

std::optional<std::string> TerritoryCfgData::GetTerritoryCLR(std::int32_t colourIndex) const {
    if (colourIndex < 1 || _regionColors.empty())
        return std::nullopt;
    const auto count = static_cast<std::int32_t>(_regionColors.size());
    // Indices count from 1 and are held at the last colour: with three colours, 1 reads entry 0
    // and 5 reads entry 2.
    return _regionColors[static_cast<std::size_t>(std::min(colourIndex, count) - 1)];
}

// When this returns false the three times have not been written, so callers must test the result
// before using them.
bool TerritoryCfgData::GetBidWindow(std::int32_t areaTag, double timestamp, double& start, double& close,
                                    double& finalClose) const {
    const BidPeriodCfgItem* period = GetBidPeriodCfgItem(GameConfig::Region(), areaTag);
    if (period == nullptr)
        return false;
    // The week is the one `timestamp` falls in, counted at the PRC offset. A start of 10 hours, a
    // duration of 2 hours and a delay of 300 give Monday plus 36000, 43200 and 43500 seconds.
    const double monday = TimeUtil::GetMondayTimestamp(timestamp, TimeManager::PRCZoneOffsetSeconds());
    // The configured hours turn into seconds in single precision, as the server counts them.
    start = monday + static_cast<double>(period->startTimeOffset * kSecondsPerHour);
    close = start + static_cast<double>(period->duration * kSecondsPerHour);
    // The delay is added as seconds, unlike the start and duration, which are in hours.
    finalClose = close + period->bidCloseDelay;
    return true;
}

double TerritoryCfgData::BidExtension(double bidTime, double finalClose) {
    // UTC+8 is a whole number of minutes ahead, so the bid's second of its minute is the same there.
    const double secondOfMinute = bidTime - std::floor(bidTime / kSecondsPerMinute) * kSecondsPerMinute;
    // A bid at 1000 is 40 seconds into its minute, so the region stays open until 1000 + 120 - 40
    // = 1080, or until `finalClose` if that comes first.
    return std::min(bidTime + kExtensionSeconds - secondOfMinute, finalClose);
}

// Judges the area as a whole, so it counts to the final close and ignores when single regions end.
// At `finalClose` itself the answer is still true, with 0 seconds left.
bool TerritoryCfgData::IsAreaInBidPeriod(std::int32_t areaTag, double timestamp, double& seconds) const {
    double start = 0, close = 0, finalClose = 0;
    if (!GetBidWindow(areaTag, timestamp, start, close, finalClose)) {
        seconds = -1;
        return false;
    }
    if (timestamp < start) {
        seconds = start - timestamp;
        return false;
    }
    if (timestamp > finalClose) {
        seconds = -(timestamp - finalClose);
        return false;
    }
    seconds = finalClose - timestamp;
    return true;
}

bool TerritoryCfgData::IsTerritoryInBidPeriod(const TerritoryRegionRecord* record, std::int32_t areaTag,
                                              double timestamp, double& seconds) const {
    double start = 0, close = 0, finalClose = 0;
    if (record == nullptr || !GetBidWindow(areaTag, timestamp, start, close, finalClose)) {
        seconds = -1;
        return false;
    }
    if (timestamp < start) {
        seconds = start - timestamp;
        return false;
    }
    if (timestamp >= finalClose) {
        seconds = -(timestamp - finalClose);
        return false;
    }
    double regionClose = close;
    // The extension applies only if both the moment asked about and the recorded bid lie after
    // `lateFrom`; an older bid leaves the normal close.
    const double lateFrom = close - kLateBidSeconds;
    if (timestamp > lateFrom && record->bTime > lateFrom && record->bTime < finalClose)
        regionClose = BidExtension(record->bTime, finalClose);
    // With a close at 43200, a final close at 43500 and a late bid at 43190, the region closes at
    // 43260: asking at 43230 gives true with 30 seconds left, asking at 43300 gives false with
    // -40.
    if (timestamp <= regionClose) {
        seconds = regionClose - timestamp;
        return true;
    }
    seconds = -(timestamp - regionClose);
    return false;
}

// Counts to the area's final close, not to a region's own, and turns negative after it; 0 also
// stands for an area without a window.
double TerritoryCfgData::GetSecondToArrange(std::int32_t areaTag, double timestamp) const {
    double start = 0, close = 0, finalClose = 0;
    if (!GetBidWindow(areaTag, timestamp, start, close, finalClose))
        return 0;
    return finalClose - timestamp;
}

} // namespace Zarn
