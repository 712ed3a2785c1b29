/*
 * Turns the season's region text into rows and answers lookups over them. Load picks the file and
 * hands its text to LoadRegions, which splits the header, reads each region through a RowReader
 * and fills local containers that replace the members only at the end. The rows keep table order
 * while `_index` maps an id to its position among them, so the two must change together. After a
 * failed load the lookups find nothing and give empty lists, null or None.
 */
#include "game/world/territory/data/real_territory_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/data/data_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/config_data_helper.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/world/territory/season_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Zarn {

namespace {

constexpr char kHeaderKey[] = "id";
constexpr char kFieldSeparator = '/';
constexpr char kListSeparator = ',';
constexpr std::int32_t kPeripheryType = 1;

// The plane class of each region level, 1 to 5; the capital is fought for in S planes too.
constexpr std::array<PlaneCategory, 5> kLevelCategory{PlaneCategory::C, PlaneCategory::B, PlaneCategory::A,
                                                      PlaneCategory::S, PlaneCategory::S};

std::vector<std::string> Split(const std::string& text) {
    return DataUtil::ParseStringList(text, kFieldSeparator);
}

std::string ListJson(const std::vector<std::int32_t>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i > 0 ? "," : "") + std::to_string(list[i]);
    return text + "]";
}

/// The region's fields, found by column name in the header.
class RowReader {
public:
    // The header is kept by reference and must outlive the reader; the fields and the key are its
    // own.
    RowReader(const std::vector<std::string>& header, std::vector<std::string> fields, std::string regionKey)
        : _header(header), _fields(std::move(fields)), _regionKey(std::move(regionKey)) {}

    // Tells two gaps apart: a column the header lacks gives nullopt, while a row too short for a
    // known column gives an empty string. With the header "tag/lv" and the row "2", "tag" gives
    // "2", "lv" an empty string and "type" nullopt.
    std::optional<std::string> Field(std::string_view column) const {
        const auto found = std::find(_header.begin(), _header.end(), column);
        if (found == _header.end())
            return std::nullopt;
        const auto at = static_cast<std::size_t>(found - _header.begin());
        return at < _fields.size() ? _fields[at] : std::string();
    }
    // Turns a missing column into an exception, which ends the whole load; a short row still
    // passes here as empty text.
    std::string Required(std::string_view column) const {
        auto value = Field(column);
        if (!value)
            throw std::invalid_argument(fmt::format("the region table has no column \"{}\"", column));
        return *value;
    }
    // The message names the region, the text and the column, because one bad cell fails the entire
    // table and has to be found in it.
    std::int32_t Int(std::string_view column) const {
        const std::string text = Required(column);
        const auto value = engine::NumberParse::TryParseInt32(text);
        if (!value)
            throw std::invalid_argument(
                fmt::format("region {}: \"{}\" is no integer in column \"{}\"", _regionKey, text, column));
        return *value;
    }
    std::vector<std::int32_t> IntList(std::string_view column) const {
        const std::string text = Required(column);
        return DataUtil::ParseIntList(text, kListSeparator);
    }

private:
    const std::vector<std::string>& _header;
    std::vector<std::string> _fields;
    std::string _regionKey;
};

} // namespace

// The arguments fill the braces by position, so a field added to the text needs its argument at
// the same place. `rwd` is written as the raw text of its column.
std::string TerritoryCfgItem::ToString() const {
    return fmt::format("id = {},tag = {},level = {},linkOthers = {},rwd = {}, c_ds = {}, c_df = {}, c_os = {}, c_of = "
                       "{}, c_ocySc = {}, c_sc = {}, robotId = {},isPeriphery = {}",
                       id, tag, level, ListJson(linkOthers), rwd, score_DefenceSucces, score_DefenceFailure,
                       score_OffensiveSuccess, score_OffensiveFailure, score_Occupy, score_Output, ListJson(robotId),
                       isPeriphery ? "True" : "False");
}

std::string RealTerritoryCfgData::SeasonFileName() {
    return ProfileMgr::Get<SeasonProfile>()->IsTerritoryNewSeason() ? kNewMapFile : kOldMapFile;
}

// The text passed in is ignored: ConfigFileName names the new map's file in either season, so the
// right file is chosen and read here.
void RealTerritoryCfgData::Load(const std::optional<std::string>&) {
    LoadRegions(ConfigDataHelper::ReadFileContent(SeasonFileName(), true));
}

void RealTerritoryCfgData::LoadRegions(const std::optional<std::string>& text) {
    // Emptied before parsing, so a missing text, a text that is no object or an exception leaves
    // no regions of the previous load behind.
    _rows.clear();
    _index.clear();
    _allArea.clear();
    if (!text)
        return;
    const auto table = engine::Json::Parse(*text).AsDict();
    if (table == nullptr)
        return;
    const engine::Value* headerValue = table->Find(kHeaderKey);
    if (headerValue == nullptr || !headerValue->Is<std::string>())
        throw std::invalid_argument("the region table has no header under \"id\"");
    const std::vector<std::string> header = Split(headerValue->Get<std::string>());

    std::vector<std::shared_ptr<const TerritoryCfgItem>> rows;
    std::unordered_map<std::int32_t, std::size_t> index;
    std::vector<std::int32_t> areas;
    for (const auto& entry : *table) {
        if (entry.key == kHeaderKey)
            continue;
        const auto id = engine::NumberParse::TryParseInt32(entry.key);
        if (!id)
            throw std::invalid_argument("a region id is no integer: " + entry.key);
        const RowReader row(header, Split(entry.value.ToString()), entry.key);
        auto item = std::make_shared<TerritoryCfgItem>();
        item->id = *id;
        item->tag = row.Int("tag");
        item->level = row.Int("lv");
        item->linkOthers = row.IntList("lnk");
        item->rwd = row.Required("rwd");
        item->score_DefenceSucces = row.Int("c_ds");
        item->score_DefenceFailure = row.Int("c_df");
        item->score_OffensiveSuccess = row.Int("c_os");
        item->score_OffensiveFailure = row.Int("c_of");
        item->score_Occupy = row.Int("c_ocySc");
        item->score_Output = row.Int("c_sc");
        item->robotId = row.IntList("robot");
        // The one optional column. Without it the flag stays false, and a text that is no number
        // compares unequal to 1 instead of throwing as Int would.
        if (const auto type = row.Field("type"))
            item->isPeriphery = engine::NumberParse::TryParseInt32(*type) == kPeripheryType;
        if (std::find(areas.begin(), areas.end(), item->tag) == areas.end())
            areas.push_back(item->tag);
        // Two keys that parse to the same id share one row: the later replaces the earlier at its
        // old position, so the index stays right and the id is listed once.
        if (const auto known = index.find(*id); known != index.end()) {
            rows[known->second] = std::move(item);
            continue;
        }
        index.emplace(*id, rows.size());
        rows.push_back(std::move(item));
    }
    // Reached only when every row was read; an exception above discards the local containers.
    _rows = std::move(rows);
    _index = std::move(index);
    _allArea = std::move(areas);
}

// The row is shared, so one already handed out outlives a reload, though it keeps the old values.
std::shared_ptr<const TerritoryCfgItem> RealTerritoryCfgData::GetTerritoryCfgItem(std::int32_t id) const {
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : _rows[found->second];
}

std::vector<std::int32_t> RealTerritoryCfgData::GetAllTerritoryId() const {
    std::vector<std::int32_t> ids;
    ids.reserve(_rows.size());
    for (const auto& row : _rows)
        ids.push_back(row->id);
    return ids;
}

std::vector<std::int32_t> RealTerritoryCfgData::GetAllTerritoryIdByLev(std::int32_t level) const {
    std::vector<std::int32_t> ids;
    for (const auto& row : _rows)
        if (row->level == level)
            ids.push_back(row->id);
    return ids;
}

// Unknown ids are skipped. For {1, 2}, where 1 links to 2 and 3, and 2 links to 1, 3 and 4, the
// result is {3, 4}.
std::vector<std::int32_t> RealTerritoryCfgData::GetAllAdjacentId(const std::vector<std::int32_t>& ids) const {
    std::vector<std::int32_t> adjacent;
    for (std::int32_t id : ids) {
        const auto row = GetTerritoryCfgItem(id);
        if (row == nullptr)
            continue;
        for (std::int32_t link : row->linkOthers)
            if (std::find(ids.begin(), ids.end(), link) == ids.end() &&
                std::find(adjacent.begin(), adjacent.end(), link) == adjacent.end())
                adjacent.push_back(link);
    }
    return adjacent;
}

PlaneCategory RealTerritoryCfgData::GetTerritoryPlaneCategory(std::int32_t regionId) const {
    const auto row = GetTerritoryCfgItem(regionId);
    // The level is checked before it becomes an index: level 3 reads entry 2, which is A, while
    // levels 0 and 6 give None.
    if (row == nullptr || row->level < 1 || row->level > static_cast<std::int32_t>(kLevelCategory.size()))
        return PlaneCategory::None;
    return kLevelCategory[static_cast<std::size_t>(row->level - 1)];
}

// Sorted by id, unlike the id lists, which follow the table.
std::map<std::int32_t, std::int32_t> RealTerritoryCfgData::GetAllTerritoryLev() const {
    std::map<std::int32_t, std::int32_t> levels;
    for (const auto& row : _rows)
        levels.emplace(row->id, row->level);
    return levels;
}

} // namespace Zarn
