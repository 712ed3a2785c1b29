/*
 * Translates the server's reward dictionary into typed items and keeps the one shared list of
 * chest contents. Each key is tried against exact codes, then two-character material codes, then
 * prefixes, and a key that fits none of them is left out. The JSON and dictionary parsers both end
 * in the same extraction step, which also filters out amounts that are not positive. The parsers
 * overwrite the list they are given, so a caller that needs its earlier contents must copy them
 * first.
 */
#include "game/chests/reward_response_handler.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value.h"
#include "game/platform/analytics/game_analysis.h"

#include <algorithm>
#include <optional>

namespace Zarn {

namespace {

// One row of the exact-code table: the server's key, then the kind and id it becomes. The views
// refer to string literals, so they stay valid for the whole run.
struct ExactCode {
    std::string_view key;
    std::string_view k1;
    std::string_view k2;
};

// Codes that stand for one item each; the dictionary maps its aliases itself.
constexpr ExactCode kExactCodes[] = {
    {"JB", "R", "gold"},         {"gold", "R", "gold"}, {"ZS", "R", "diamond"},      {"R-ZS", "R", "diamond"},
    {"diamond", "R", "diamond"}, {"XP", "R", "T1"},     {"T1", "R", "T1"},           {"CJJB", "R", "CJJB"},
    {"CKey", "R", "CKey"},       {"AX", "R", "AX"},     {"F_Medal", "R", "F_Medal"},
};

// Gears "A1" to "D3" and prototype modules "P1" to "P6" keep their key as the id.
std::optional<std::string_view> MaterialKind(std::string_view key) {
    // The length test makes both index reads valid and keeps longer keys out: "A1" is "LJ", "P6"
    // is "MK", while "A4" and "P7" are neither.
    if (key.size() != 2)
        return std::nullopt;
    if (key[0] >= 'A' && key[0] <= 'D' && key[1] >= '1' && key[1] <= '3')
        return "LJ";
    if (key[0] == 'P' && key[1] >= '1' && key[1] <= '6')
        return "MK";
    return std::nullopt;
}

// The text between the first and the second '_', or to the end without a second one.
std::string FieldAfterFirstUnderscore(std::string_view key) {
    // "BP_B01" and "BP_B01_2" both give "B01"; a key without any '_' gives the empty text.
    const std::size_t first = key.find('_');
    if (first == std::string_view::npos)
        return {};
    const std::size_t second = key.find('_', first + 1);
    return std::string(
        key.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

// Builds the item from the key's prefix. Some branches keep only the field up to the next '_',
// others the whole rest of the key, so an id that itself contains '_' survives only in the latter.
std::optional<RewardContentItem> ItemOfPrefix(std::string_view key, std::int32_t amount) {
    const auto item = [&](std::string_view k1, std::string k2, std::string_view tag = {}) {
        return RewardContentItem(std::string(k1), std::move(k2), amount, std::string(tag));
    };
    if (key.starts_with("BP_"))
        return item("LT", FieldAfterFirstUnderscore(key));
    if (key.starts_with("ExBp_"))
        return item("LT", FieldAfterFirstUnderscore(key), "ExBp");
    // Everything after the six characters of the prefix is the id, further underscores included.
    if (key.starts_with("ExRes_"))
        return item("R", std::string(key.substr(6)), "ExRes");
    if (key.starts_with("W_")) {
        std::string code = FieldAfterFirstUnderscore(key);
        return item(code.starts_with('C') ? "JP" : "DD", std::move(code));
    }
    if (key.starts_with("FJ_"))
        return item("FJ", FieldAfterFirstUnderscore(key));
    if (key.starts_with("ExFJ_"))
        return item("FJ", FieldAfterFirstUnderscore(key), "ExFJ");
    if (key.starts_with("EQP_"))
        return item("E", std::string(key.substr(4)));
    // Skips one character after "_R" as well: "_R_5" gives the id "5", and a key of three
    // characters or fewer gives an empty id.
    if (key.starts_with("_R"))
        return item("_R", key.size() > 3 ? std::string(key.substr(3)) : std::string());
    if (key.starts_with("VIP_"))
        return item("VIP", FieldAfterFirstUnderscore(key));
    if (key.starts_with("BX_"))
        return item("chest", FieldAfterFirstUnderscore(key));
    // The prefix is part of the id here, so the key is kept whole.
    if (key.starts_with("LTZHK_") || key.starts_with("LTJZ_"))
        return item("R", std::string(key));
    if (key.starts_with("AV_"))
        return item("AV", FieldAfterFirstUnderscore(key));
    // The whole key becomes the kind and the id stays empty. The fixed 1 also carries the item
    // past the amount filter when the value is no integer.
    if (key.starts_with("JB-")) // a champions-cup award is one piece, whatever the value says
        return RewardContentItem(std::string(key), {}, 1);
    return std::nullopt;
}

// Exact codes come first, so "JB" is gold here, while a key such as "JB-1" falls through to the
// prefixes.
std::optional<RewardContentItem> ItemOfKey(std::string_view key, std::int32_t amount) {
    for (const ExactCode& code : kExactCodes)
        if (code.key == key)
            return RewardContentItem(std::string(code.k1), std::string(code.k2), amount);
    if (const auto kind = MaterialKind(key))
        return RewardContentItem(std::string(*kind), std::string(key), amount);
    return ItemOfPrefix(key, amount);
}

} // namespace

RewardList RewardResponseHandler::ExtractGeneralRewardItems(const engine::ValueDict* dic) {
    RewardList items;
    if (dic == nullptr)
        return items;
    for (const auto& [key, value] : *dic) {
        if (key == "tag" || key.starts_with('@'))
            continue;
        // A value that does not parse as an integer counts as 0, so the filter after the loop
        // drops its item instead of the whole reply failing.
        const std::int32_t amount = engine::NumberParse::TryParseInt32(value.ToString()).value_or(0);
        if (auto item = ItemOfKey(key, amount))
            items.push_back(std::move(*item));
    }
    RemoveEmptyAmountItem(&items);
    return items;
}

void RewardResponseHandler::RemoveEmptyAmountItem(RewardList* itemList) {
    if (itemList == nullptr)
        return;
    std::erase_if(*itemList, [](const RewardContentItem& item) { return item.amount <= 0; });
}

bool RewardResponseHandler::ContainBp(const RewardList* items) {
    return items != nullptr &&
           std::ranges::any_of(*items, [](const RewardContentItem& item) { return item.k1 == "LT"; });
}

std::string RewardResponseHandler::TryGetEquipment(const RewardList* items) {
    if (items == nullptr)
        return {};
    const RewardContentItem* found = nullptr;
    for (const RewardContentItem& item : *items) {
        if (item.k1 != "E")
            continue;
        // A second equipment makes the answer ambiguous, so the search ends at once with the empty
        // id.
        if (found != nullptr)
            return {};
        found = &item;
    }
    return found != nullptr ? found->k2 : std::string();
}

void RewardResponseHandler::ParseChestContentWithDic(const engine::ValueDict* dict, RewardList& chestContent) {
    chestContent.clear();
    if (dict == nullptr)
        return;
    RewardList items = ExtractGeneralRewardItems(dict);
    chestContent.insert(chestContent.end(), items.begin(), items.end());
    // The event is sent from the parser itself, so parsing the same tagged dictionary twice
    // reports it twice. ExtractGeneralRewardItems alone does not send it.
    if (const engine::Value* tag = dict->Find("tag"); tag != nullptr && tag->ToString() == "sznman")
        GameAnalysis::GA_SeasonManualReceiveMail();
}

void RewardResponseHandler::ParseChestContent(std::string_view content, RewardList& chestContent) {
    const std::optional<engine::Value> parsed = engine::Json::TryParse(content);
    // The shared pointer keeps the dictionary alive during the call below. Text that fails to
    // parse gives a null pointer, which that call answers by emptying the list.
    const std::shared_ptr<engine::ValueDict> dict = parsed ? parsed->AsDict() : nullptr;
    ParseChestContentWithDic(dict.get(), chestContent);
}

void RewardResponseHandler::LoadTempChestContent(std::string_view jsonContent) {
    // The returned pointer is a temporary, but the static one inside GetTempChestContent keeps the
    // list alive, so the reference stays valid.
    ParseChestContent(jsonContent, *GetTempChestContent());
}

RewardListPtr RewardResponseHandler::GetTempChestContent() {
    // Created on the first call. The pointer is const but the list is not: every holder sees the
    // next refill, and clearing it through one pointer clears it for all.
    static const RewardListPtr tempChestContent = std::make_shared<RewardList>();
    return tempChestContent;
}

} // namespace Zarn
