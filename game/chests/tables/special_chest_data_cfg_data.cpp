/*
 * Parses the special chest table into one record per chest id and answers queries from those
 * records. The getters go through GetCfgItem, the single lookup, and turn its null for an unknown
 * chest into zero, an empty string or a default range. Load reads the ranges through
 * TryGetIntValueRange, which hands text to ParseIntValueRange. Unlike a key that is no integer,
 * which is skipped, a row that is no object ends the load with an exception.
 */
#include "game/chests/tables/special_chest_data_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"

namespace Zarn {

// The pointer refers to the stored record and dies when Load clears the table, so use it at once
// and don't cache it.
const SpecialChestRewardData* SpecialChestDataCfgData::GetCfgItem(std::int32_t chestId) const {
    const auto found = _items.find(chestId);
    return found != _items.end() ? &found->second : nullptr;
}

std::int32_t SpecialChestDataCfgData::GetRewardBlueprintAmount(std::int32_t chestId) const {
    const auto* item = GetCfgItem(chestId);
    return item != nullptr ? item->blueprintAmount : 0;
}

std::string SpecialChestDataCfgData::GetFixedBlueprintReward(std::int32_t chestId) const {
    const auto* item = GetCfgItem(chestId);
    return item != nullptr ? item->fixedBlueprintReward : "";
}

// Adds the number in the second colon-separated field of the fixed reward to the plain amount.
// With a blueprintAmount of 10, a fixed reward "P1:3" gives 13, and "P1:3:9" gives 13 too, since
// the third field is ignored. Without a colon, or with a field that is no integer, nothing is
// added.
std::int32_t SpecialChestDataCfgData::GetTotalRewardBlueprintAmount(std::int32_t chestId) const {
    std::int32_t total = GetRewardBlueprintAmount(chestId);
    const std::string fixed = GetFixedBlueprintReward(chestId);
    const auto colon = fixed.find(':');
    if (colon != std::string::npos) {
        const auto end = fixed.find(':', colon + 1);
        // When there is no second colon, end is npos and the computed length is huge; substr cuts
        // it at the end of the text, so the rest of the string is taken.
        total += engine::NumberParse::TryParseInt32(fixed.substr(colon + 1, end - colon - 1)).value_or(0);
    }
    return total;
}

IntValueRange SpecialChestDataCfgData::GetGoldAmountRange(std::int32_t chestId) const {
    const auto* item = GetCfgItem(chestId);
    return item != nullptr ? item->goldAmountRange : IntValueRange();
}

IntValueRange SpecialChestDataCfgData::GetChipAmountRange(std::int32_t chestId) const {
    const auto* item = GetCfgItem(chestId);
    return item != nullptr ? item->chipAmountRange : IntValueRange();
}

IntValueRange SpecialChestDataCfgData::GetPartValueRange(std::int32_t chestId) const {
    const auto* item = GetCfgItem(chestId);
    return item != nullptr ? item->partValueRange : IntValueRange();
}

// The default covers only a missing or null key. A present value goes to the parser even when
// malformed, so its bad items read 0 instead of falling back.
IntValueRange SpecialChestDataCfgData::TryGetIntValueRange(const engine::ValueDict& dic, std::string_view key,
                                                           IntValueRange defaultVal) {
    const engine::Value* value = dic.Find(std::string(key));
    if (value == nullptr || value->IsNone())
        return defaultVal;
    return ParseIntValueRange(value->ToString());
}

IntValueRange SpecialChestDataCfgData::ParseIntValueRange(std::string_view text) {
    std::vector<std::int32_t> items;
    std::size_t start = 0;
    // Allowing start to equal the size lets a trailing comma yield an empty last item: "5,"
    // becomes (5, 0), whereas "5" becomes (5, 5).
    while (!text.empty() && start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto item = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        items.push_back(engine::NumberParse::TryParseInt32(std::string(item)).value_or(0));
        // Stops after two items, so "10,20,30" reads as (10, 20).
        if (comma == std::string_view::npos || items.size() == 2)
            break;
        start = comma + 1;
    }
    if (items.empty())
        return {};
    return items.size() == 1 ? IntValueRange(items[0], items[0]) : IntValueRange(items[0], items[1]);
}

void SpecialChestDataCfgData::Load(const std::optional<std::string>& text) {
    _items.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        return;
    for (const auto& [idText, value] : *root) {
        const auto id = engine::NumberParse::TryParseInt32(idText);
        if (!id)
            continue;
        const auto row = value.AsDict();
        if (row == nullptr)
            throw engine::FormatError("specialChestData: the chest " + idText + " is not an object");
        SpecialChestRewardData item;
        if (const engine::Value* lt = row->Find("LT"))
            item.blueprintAmount = lt->TryToInt32().value_or(0);
        item.goldAmountRange = TryGetIntValueRange(*row, "gold", {});
        item.chipAmountRange = TryGetIntValueRange(*row, "XP", {});
        item.partValueRange = TryGetIntValueRange(*row, "DJ", {});
        if (const engine::Value* flt = row->Find("FLT"); flt != nullptr && !flt->IsNone())
            item.fixedBlueprintReward = flt->ToString();
        // Stored only once the row is fully read; a later key that parses to the same id replaces
        // the record.
        _items[*id] = std::move(item);
    }
}

} // namespace Zarn
