/*
 * Reads one level table per season and answers which level a score reaches, which levels are open
 * on a given day and how much of a reward a season grants. Loading walks the seasons of the season
 * table, so that table decides which files are read, and each file's rows are stored sorted by
 * level. The queries depend on this order, taking the last row as the top level. The opening
 * schedule is not stored but counted day by day from the weekday on which the season starts in the
 * given zone.
 */
#include "game/season/season_manual_reward_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/season/season_manual_cfg_data.h"

#include <algorithm>

namespace Zarn {

namespace {

// This entry sits among the level rows and names their columns, separated by slashes; the other
// keys of the object are level numbers.
constexpr const char* kHeaderKey = "lv";
constexpr const char* kScoreColumn = "sc";
constexpr const char* kRareColumn = "r1";
constexpr const char* kCommonColumn = "r2";
constexpr std::int32_t kDaysPerWeek = 7;

// Weekdays run from 1 to 7 here: 3 gives 4, and 7 wraps round to 1.
std::int32_t NextWeekday(std::int32_t weekday) {
    return weekday % kDaysPerWeek + 1;
}

std::int32_t ParseIntCell(const std::string& cell, const std::string& key) {
    const std::optional<std::int32_t> value = engine::NumberParse::TryParseInt32(cell);
    if (!value)
        throw engine::FormatError("seasonManualReward row " + key + ": \"" + cell + "\" is not an integer");
    return *value;
}

} // namespace

// Days 6 and 7, the weekend, open two levels and the others one, so a full week opens nine.
std::int32_t SeasonManualRewardCfgData::OpenRwdCountInDayOfWeek(std::int32_t weekday) {
    return weekday >= 6 ? 2 : 1;
}

bool SeasonManualRewardCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName.starts_with("seasonManualReward");
}

// The text handed in is ignored, because the data is spread over one file per season, which
// RealLoad reads itself.
void SeasonManualRewardCfgData::Load(const std::optional<std::string>&) {
    RealLoad();
}

// A season whose file is missing, empty or not an object gets no entry, and the queries treat it
// as having no levels. A malformed row throws instead, which ends the load with the seasons read
// so far.
void SeasonManualRewardCfgData::RealLoad() {
    _dataDic.clear();
    const std::shared_ptr<SeasonManualCfgData> seasons = CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
    for (const SeasonManualCfgSeason& season : seasons->SeasonList()) {
        const std::optional<std::string> text =
            ConfigDataHelper::ReadFileContent(kFilePrefix + std::to_string(season.id), true);
        if (!text || text->empty())
            continue;
        bool isObject = false;
        std::vector<SeasonManualRewardItem> rows = LoadSeasonData(*text, isObject);
        if (!isObject)
            continue;
        // GetLevel stops at the first score too high and GetMaxLevel takes the last row, so both
        // need the levels in ascending order.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
        _dataDic[season.id] = std::move(rows);
    }
}

// isObject tells a text of the wrong shape from an object that merely has no level rows, since
// both give an empty list.
std::vector<SeasonManualRewardItem> SeasonManualRewardCfgData::LoadSeasonData(const std::string& text, bool& isObject) {
    std::vector<SeasonManualRewardItem> rows;
    const engine::Value root = engine::Json::Parse(text);
    const std::shared_ptr<engine::ValueDict> dict = root.AsDict();
    isObject = dict != nullptr;
    if (!isObject)
        return rows;
    const engine::Value* header = dict->Find(kHeaderKey);
    if (header == nullptr)
        throw engine::ArgumentError("seasonManualReward has no \"lv\" header");
    // Cells are found by column name, so the header may order them freely. With "sc/r1/r2", the
    // row "100/gold:5" under key "3" gives level 3, score 100, the privileged reward "gold:5" and
    // no free reward.
    const std::vector<std::string> columns = DataUtil::ParseStringList(header->ToString(), '/');
    const auto columnOf = [&columns](const char* name) {
        const auto it = std::find(columns.begin(), columns.end(), name);
        if (it == columns.end())
            throw engine::ArgumentError(std::string("seasonManualReward has no column ") + name);
        return static_cast<std::size_t>(it - columns.begin());
    };
    const std::size_t score = columnOf(kScoreColumn);
    const std::size_t rare = columnOf(kRareColumn);
    const std::size_t common = columnOf(kCommonColumn);
    for (const auto& [key, value] : *dict) {
        if (key == kHeaderKey)
            continue;
        std::vector<std::string> cells = DataUtil::ParseStringList(value.ToString(), '/');
        // A short row is padded with empty cells so that the header's indexes stay in range; the
        // maximum keeps a longer row from being cut.
        cells.resize(std::max(cells.size(), columns.size()));
        rows.push_back({ParseIntCell(key, key), ParseIntCell(cells[score], key), cells[rare], cells[common]});
    }
    return rows;
}

// Null means the season was not loaded, which differs from a list without rows. The pointer is
// good until the next load.
const std::vector<SeasonManualRewardItem>* SeasonManualRewardCfgData::GetRewardItemList(std::int32_t seasonId) const {
    const auto it = _dataDic.find(seasonId);
    return it != _dataDic.end() ? &it->second : nullptr;
}

const SeasonManualRewardItem* SeasonManualRewardCfgData::GetRewardItem(std::int32_t seasonId,
                                                                       std::int32_t level) const {
    const std::vector<SeasonManualRewardItem>* rows = GetRewardItemList(seasonId);
    if (rows == nullptr)
        return nullptr;
    for (const SeasonManualRewardItem& row : *rows) {
        if (row.level == level)
            return &row;
    }
    return nullptr;
}

// The last row has the highest level because the rows are sorted; 0 stands for no levels.
std::int32_t SeasonManualRewardCfgData::GetMaxLevel(std::int32_t seasonId) const {
    const std::vector<SeasonManualRewardItem>* rows = GetRewardItemList(seasonId);
    return rows != nullptr && !rows->empty() ? rows->back().level : 0;
}

// Takes the last row whose score is reached, which needs scores that rise with the level. With 0,
// 100 and 250 for levels 1 to 3, a score of 180 gives 2 and exactly 250 gives 3. A score below the
// first row still gives 1.
std::int32_t SeasonManualRewardCfgData::GetLevel(std::int32_t seasonId, std::int32_t score) const {
    const std::vector<SeasonManualRewardItem>* rows = GetRewardItemList(seasonId);
    if (rows == nullptr)
        return 0;
    std::int32_t level = 1;
    for (const SeasonManualRewardItem& row : *rows) {
        if (row.score > score)
            break;
        level = row.level;
    }
    return level;
}

std::int32_t SeasonManualRewardCfgData::GetLevelMinScore(std::int32_t seasonId, std::int32_t level) const {
    const SeasonManualRewardItem* row = GetRewardItem(seasonId, level);
    return row != nullptr ? row->score : kNone;
}

// The full step between two neighbouring levels, not what the player still lacks: with 100 for
// level 2 and 250 for level 3, level 2 needs 150. The top level has no next step and gives kNone,
// as does a gap in the rows.
std::int32_t SeasonManualRewardCfgData::GetLevelUpNeedScore(std::int32_t seasonId, std::int32_t level) const {
    if (level >= GetMaxLevel(seasonId))
        return kNone;
    const std::int32_t next = GetLevelMinScore(seasonId, level + 1);
    const std::int32_t here = GetLevelMinScore(seasonId, level);
    if (next == kNone || here == kNone)
        return kNone;
    return next - here;
}

// The zone matters because the same start moment can fall on different weekdays. 0 is left free to
// mean an unknown season.
std::int32_t SeasonManualRewardCfgData::StartWeekday(std::int32_t seasonId, double timezone) {
    const SeasonManualCfgSeason* season = CfgDataCollection::GetTextCfg<SeasonManualCfgData>()->GetSeasonById(seasonId);
    if (season == nullptr)
        return 0;
    const auto day =
        static_cast<std::int32_t>(TimeUtil::GetDateTimeAtZone(season->startTimestamp, timezone).DayOfWeek());
    // The date type counts Sunday as 0, which becomes 7 here.
    return day == 0 ? kDaysPerWeek : day;
}

// Adds up what each day opened, starting from FirstDayAddLv. For a season that starts on a Friday,
// three days add 1 + 2 + 2 = 5. With no days passed only the starting amount counts, and the top
// level caps the result.
std::int32_t SeasonManualRewardCfgData::GetUnlockMaxLevel(std::int32_t seasonId, std::int32_t days,
                                                          double timezone) const {
    const std::vector<SeasonManualRewardItem>* rows = GetRewardItemList(seasonId);
    if (rows == nullptr || rows->empty())
        return 0;
    std::int32_t weekday = StartWeekday(seasonId, timezone);
    if (weekday == 0)
        return 0;
    std::int32_t count = FirstDayAddLv;
    for (std::int32_t day = 0; day < days; ++day) {
        count += OpenRwdCountInDayOfWeek(weekday);
        weekday = NextWeekday(weekday);
    }
    return std::min(count, rows->back().level);
}

// The inverse of GetUnlockMaxLevel without its cap, so both must count by the same rule. After a
// Friday start, day 1 opens FirstDayAddLv + 1 levels and day 2 brings that to FirstDayAddLv + 3,
// so level FirstDayAddLv + 2 opens on day 2.
std::int32_t SeasonManualRewardCfgData::GetRewardLevelOpenDay(std::int32_t seasonId, std::int32_t level,
                                                              double timezone) const {
    std::int32_t weekday = StartWeekday(seasonId, timezone);
    if (weekday == 0)
        return kNone;
    if (level < 1)
        return 1;
    std::int32_t opened = FirstDayAddLv + OpenRwdCountInDayOfWeek(weekday);
    std::int32_t day = 1;
    // Ends for any level, since each day opens at least one.
    while (opened < level) {
        weekday = NextWeekday(weekday);
        opened += OpenRwdCountInDayOfWeek(weekday);
        ++day;
    }
    return day;
}

std::int32_t SeasonManualRewardCfgData::GetTotalAmount(std::int32_t seasonId, const std::string& rewardKey,
                                                       bool containCommon) const {
    const std::vector<SeasonManualRewardItem>* rows = GetRewardItemList(seasonId);
    if (rows == nullptr)
        return 0;
    // A reward reads "key:amount", and the part before the colon must equal the whole key, so
    // "gold:500" adds 500 for "gold" and nothing for "gol". A text without a colon or with an
    // unreadable amount adds 0.
    const auto amountOf = [&rewardKey](const std::string& reward) -> std::int32_t {
        const std::size_t colon = reward.find(':');
        if (colon == std::string::npos || reward.compare(0, colon, rewardKey) != 0)
            return 0;
        return engine::NumberParse::TryParseInt32(std::string_view(reward).substr(colon + 1)).value_or(0);
    };
    std::int32_t total = 0;
    for (const SeasonManualRewardItem& row : *rows) {
        total += amountOf(row.rareReward);
        if (containCommon)
            total += amountOf(row.commonReward);
    }
    return total;
}

} // namespace Zarn
