/*
 * Loads the ladder's reward table and answers lookups by stage, node and medal count. Load turns
 * each entry into a row, with the entry's key as the medal count and its value as cells split at
 * slashes, matched to columns by the header entry. The lookups walk the rows in table order, and
 * two of them depend on that order being ascending by medals.
 */
#include "game/season/league_medal_stage_reward_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"

#include <algorithm>

namespace Zarn {

namespace {

// The entry under this key lists the column names. It must come before the reward rows, whose
// cells are found through it.
constexpr const char* kHeaderKey = "medal";

// A missing column throws, because a row without stage or node cannot be placed; a row that is
// merely too short yields 0.
std::int32_t IntCell(const std::vector<std::string>& header, const std::vector<std::string>& cells,
                     const char* column) {
    const auto at = std::find(header.begin(), header.end(), column);
    if (at == header.end())
        throw engine::ArgumentError(std::string("leagueMedalStageReward has no column ") + column);
    const auto index = static_cast<std::size_t>(at - header.begin());
    return index < cells.size() ? engine::Value(cells[index]).ToInt32() : 0;
}

// Unlike IntCell, a missing column is accepted here and gives an empty text.
std::string TextCell(const std::vector<std::string>& header, const std::vector<std::string>& cells,
                     const char* column) {
    const auto at = std::find(header.begin(), header.end(), column);
    const auto index = static_cast<std::size_t>(at - header.begin());
    return at != header.end() && index < cells.size() ? cells[index] : std::string{};
}

} // namespace

void LeagueMedalStageRewardCfgData::Load(const std::optional<std::string>& text) {
    if (!text)
        return;
    const std::optional<engine::Value> parsed = engine::Json::TryParse(*text);
    const std::shared_ptr<engine::ValueDict> rows = parsed ? parsed->AsDict() : nullptr;
    if (!rows)
        return;
    // Cleared only once the text has parsed into a dictionary, so absent or unreadable text keeps
    // the rows loaded before.
    _dataList.clear();
    _maxStage = 0;
    std::vector<std::string> header;
    for (const auto& [key, value] : *rows) {
        const std::vector<std::string> cells = DataUtil::ParseStringList(value.ToString(), '/');
        if (key == kHeaderKey) {
            header.insert(header.end(), cells.begin(), cells.end());
            continue;
        }
        LeagueMedalStageRewardItem row;
        // With a header "stage/node/rwd", an entry "150" holding "2/1/x" becomes 150 medals, stage
        // 2, node 1 and reward "x".
        row.needMedal = engine::Value(key).ToInt32();
        row.stage = IntCell(header, cells, "stage");
        row.node = IntCell(header, cells, "node");
        row.reward = TextCell(header, cells, "rwd");
        _maxStage = std::max(_maxStage, row.stage);
        _dataList.push_back(std::move(row));
    }
}

std::vector<LeagueMedalStageRewardItem> LeagueMedalStageRewardCfgData::GetRewardItemInStage(std::int32_t stage) const {
    std::vector<LeagueMedalStageRewardItem> rows;
    std::copy_if(_dataList.begin(), _dataList.end(), std::back_inserter(rows),
                 [stage](const auto& row) { return row.stage == stage; });
    return rows;
}

std::vector<LeagueMedalStageRewardItem>
LeagueMedalStageRewardCfgData::GetDisplayRewardItemInStage(std::int32_t stage) const {
    std::vector<LeagueMedalStageRewardItem> nodes;
    for (const LeagueMedalStageRewardItem& row : _dataList) {
        if (row.stage == stage) {
            nodes.push_back(row);
        } else if (!nodes.empty() && row.stage == stage + 1) {
            // The closing boundary lies one medal below the next stage's first row: if that needs
            // 500, the boundary is drawn at 499. The last stage has no next row and so gets none.
            nodes.push_back({row.needMedal - 1, stage, LeagueMedalStageRewardItem::kBoundaryNode, {}});
            break;
        }
    }
    // No earlier stage marks where the first one begins, so its opening boundary is added at the
    // front.
    if (stage == kFirstStage)
        nodes.insert(nodes.begin(), {kFirstStageTrackStart, stage, LeagueMedalStageRewardItem::kBoundaryNode, {}});
    return nodes;
}

std::optional<LeagueMedalStageRewardItem> LeagueMedalStageRewardCfgData::GetRewardItem(std::int32_t stage,
                                                                                       std::int32_t node) const {
    for (const LeagueMedalStageRewardItem& row : _dataList) {
        if (row.stage == stage && row.node == node)
            return row;
    }
    return std::nullopt;
}

// The last row within reach wins, which needs rows in ascending order. With stage 2 at 150 and
// stage 3 at 500, 499 medals give 2 and 500 give 3; below 150 the first stage stands.
std::int32_t LeagueMedalStageRewardCfgData::GetStageByMedal(std::int32_t medal) const {
    std::int32_t stage = kFirstStage;
    for (const LeagueMedalStageRewardItem& row : _dataList) {
        if (row.needMedal <= medal)
            stage = row.stage;
    }
    return stage;
}

} // namespace Zarn
