/*
 * Builds the rank table from a JSON object keyed by rank number and answers lookups by medals or
 * by rank. Load fills the rows, the highest rank number and the first rank that may request each
 * category in one pass, and the lookups only read these. Whatever asks for a rank's row goes
 * through GetRankEtcCfgItem and so shares its clamping.
 */
#include "game/season/rank_etc_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <algorithm>

namespace Zarn {

namespace {

// The categories tracked for a lowest requesting rank. Load records nothing for one outside this
// list, and GetRequestBpNeedRankLevel then answers 0 for it.
constexpr PlaneCategory kRequestCategories[] = {PlaneCategory::C, PlaneCategory::B, PlaneCategory::A, PlaneCategory::S};
constexpr const char* kDonateLimitKey = "dl";

// Integers may come as numbers or as numeric texts; an absent key is 0.
std::int32_t IntOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToInt32() : 0;
}

// An unknown name throws instead of being skipped, so a misspelt category in the table ends the
// load.
PlaneCategory CategoryOf(const std::string& name) {
    const std::optional<PlaneCategory> category = ParsePlaneCategory(name);
    if (!category)
        throw engine::ArgumentError("rankEtcData: \"" + name + "\" is not a plane category");
    return *category;
}

} // namespace

// The 0 written here means "no rank found yet", which Load tests before it records one.
void RankEtcCfgData::ResetNeedRankLevelDic(CategoryMap& categories) {
    for (PlaneCategory category : kRequestCategories)
        categories[category] = 0;
}

void RankEtcCfgData::Load(const std::optional<std::string>& text) {
    // Earlier data goes before the new text is checked, so a load that throws leaves the table
    // empty, or with just the rows read up to the faulty one.
    _dataDic.clear();
    ResetNeedRankLevelDic(_requestNeedRankLevelDic);
    _maxRank = 0;
    if (!text)
        throw engine::NullReferenceError("rankEtcData has no text");
    const std::shared_ptr<engine::ValueDict> rows = engine::Json::Parse(*text).AsDict();
    if (!rows)
        throw engine::InvalidCastError("rankEtcData is not an object");
    for (const auto& [key, value] : *rows) {
        const std::shared_ptr<engine::ValueDict> fields = value.AsDict();
        if (!fields)
            throw engine::InvalidCastError("rankEtcData row " + key + " is not an object");
        RankEtcCfgItem row;
        row.rank = engine::Value(key).ToInt32();
        row.minMedal = IntOf(*fields, "minMedal");
        row.Rwd_win = IntOf(*fields, "winRwd");
        row.Rwd_1 = IntOf(*fields, "1v1Rwd");
        row.Rwd_2 = IntOf(*fields, "2v2Rwd");
        row.Rwd_3 = IntOf(*fields, "4v4Rwd");
        row.FreeGold = IntOf(*fields, "fg");
        row.FreeChip = IntOf(*fields, "fc");
        // A row without this object keeps an empty map, which the limit getter reports as 0.
        if (const engine::Value* requests = fields->Find("bpReq"); requests && requests->AsDict()) {
            for (const auto& [name, limitValue] : *requests->AsDict()) {
                const PlaneCategory category = CategoryOf(name);
                const std::int32_t limit = limitValue.ToInt32();
                row.bpRequestDic[category] = limit;
                const auto need = _requestNeedRankLevelDic.find(category);
                // The test for 0 keeps the first hit. If ranks 3, 4 and 5 come in that order with
                // limits 0, 2 and 4 for a category, 4 is stored and 5 no longer replaces it.
                if (limit > 0 && need != _requestNeedRankLevelDic.end() && need->second == 0)
                    need->second = row.rank;
            }
        }
        if (const engine::Value* donations = fields->Find("bpDon"); donations && donations->AsDict()) {
            for (const auto& [name, limitValue] : *donations->AsDict()) {
                // The overall limit sits among the category names under its own key; passing that
                // key to CategoryOf would throw.
                if (name != kDonateLimitKey)
                    row.bpDonateDic[CategoryOf(name)] = limitValue.ToInt32();
            }
            row.DonateLimit = IntOf(*donations->AsDict(), kDonateLimitKey);
        }
        // This is the highest number, not the row count: rows 1, 2 and 5 give 5, and asking for
        // rank 4 then yields a default row.
        _maxRank = std::max(_maxRank, row.rank);
        _dataDic[row.rank] = std::move(row);
    }
}

std::int32_t RankEtcCfgData::GetRank(std::int32_t medal) const {
    if (medal < 1)
        return 0;
    std::int32_t rank = 1;
    // Every row is examined, so the result does not depend on thresholds rising with rank. With
    // thresholds 0, 100 and 300 for ranks 1 to 3, 250 medals give 2. Medals below all thresholds
    // keep the starting 1.
    for (const auto& [number, row] : _dataDic) {
        if (row.minMedal <= medal)
            rank = std::max(rank, number);
    }
    return rank;
}

RankEtcCfgItem RankEtcCfgData::GetRankEtcCfgItem(std::int32_t rank) const {
    // The inner max keeps the upper bound from falling below 1, as std::clamp requires, when the
    // table is empty. With a highest rank of 20, rank 25 reads row 20 and rank 0 reads row 1.
    const auto row = _dataDic.find(std::clamp(rank, 1, std::max(1, _maxRank)));
    return row != _dataDic.end() ? row->second : RankEtcCfgItem{};
}

std::int32_t RankEtcCfgData::GetBpRequestLimit(std::int32_t rank, PlaneCategory category) const {
    // The row is a copy, and it must stay in a local variable because the iterator below points
    // into its map.
    const RankEtcCfgItem row = GetRankEtcCfgItem(rank);
    const auto limit = row.bpRequestDic.find(category);
    return limit != row.bpRequestDic.end() ? limit->second : 0;
}

std::int32_t RankEtcCfgData::GetBpDonateLimit(std::int32_t rank, PlaneCategory category) const {
    // Same lookup as for requests; a category the row does not list may not be donated, hence 0.
    const RankEtcCfgItem row = GetRankEtcCfgItem(rank);
    const auto limit = row.bpDonateDic.find(category);
    return limit != row.bpDonateDic.end() ? limit->second : 0;
}

// 0 tells the caller that no loaded row allows requests for this category.
std::int32_t RankEtcCfgData::GetRequestBpNeedRankLevel(PlaneCategory category) const {
    const auto need = _requestNeedRankLevelDic.find(category);
    return need != _requestNeedRankLevelDic.end() ? need->second : 0;
}

} // namespace Zarn
