/*
 * Turns the "marketGoods" JSON text into checked rows and lists the slots they use. Load replaces
 * the whole table, and Slots works its answer out from the current rows on each call.
 */
#include "game/store/market/market_goods_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"

#include <algorithm>

namespace Zarn {

std::vector<std::int32_t> MarketGoodsCfgData::Slots() const {
    std::vector<std::int32_t> slots;
    for (const MarketGoods& row : _goods) {
        if (std::find(slots.begin(), slots.end(), row.slot) == slots.end())
            slots.push_back(row.slot);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

void MarketGoodsCfgData::Load(const std::optional<std::string>& text) {
    // Cleared before parsing, so a missing or broken text leaves an empty table and no rows of the
    // former one.
    _goods.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto rows = parsed ? parsed->AsList() : nullptr;
    if (rows == nullptr) {
        // A missing or empty text counts as having no rows and is not logged.
        if (text && !text->empty())
            engine::Log::Error("marketGoods: the text is not a JSON array");
        return;
    }
    for (std::size_t i = 0; i < rows->Count(); ++i) {
        const auto fields = (*rows)[i].AsDict();
        MarketGoods row;
        if (fields) {
            row.slot = DataUtil::TryGetInt(*fields, "slot");
            row.key = DataUtil::TryGetString(*fields, "key");
            row.stock = DataUtil::TryGetInt(*fields, "stock");
            row.amout = DataUtil::TryGetInt(*fields, "amout");
            row.costType = DataUtil::TryGetString(*fields, "costType");
            row.cost = DataUtil::TryGetInt(*fields, "cost");
            // A row without a weight gets 1 and so passes the check below.
            row.weight = DataUtil::TryGetInt(*fields, "weight", 1);
        }
        // A row with cost 0 and no costType passes as a free entry, while cost 300 without a
        // costType is dropped.
        if (!fields || row.key.find('-') == std::string::npos || row.stock < 1 || row.amout < 1 || row.weight < 1 ||
            (row.cost > 0 && row.costType.empty())) {
            engine::Log::Error("marketGoods: row " + std::to_string(i) + " cannot be read; skipped");
            continue;
        }
        _goods.push_back(std::move(row));
    }
}

} // namespace Zarn
