/*
 * Reads two tables from one JSON text: gold per prop under "exc" and stock limits per player level
 * under "limit". Each limit row is a slash-separated list whose columns are named by "head", and
 * Load turns it into a map by prop id. The lookups answer 0 where nothing matches, whereas Load
 * throws on a missing member or a malformed row.
 */
#include "game/planes/progression/bp_prop_misc_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/extensions/split_text.h"

namespace Zarn {
namespace {

const engine::Value& Member(const engine::ValueDict& dic, std::string_view name) {
    const auto* found = dic.Find(std::string(name));
    if (found == nullptr)
        throw engine::FormatError("bpPropMisc: the member \"" + std::string(name) + "\" is missing");
    return *found;
}

// The reference does not own the dictionary, so the value passed in must outlive it; Load keeps
// the parsed root in a local for that.
const engine::ValueDict& Object(const engine::Value& value, std::string_view name) {
    const auto dict = value.AsDict();
    if (dict == nullptr)
        throw engine::FormatError("bpPropMisc: \"" + std::string(name) + "\" is not an object");
    return *dict;
}

std::int32_t ParseInt(std::string_view text) {
    const auto parsed = engine::NumberParse::TryParseInt32(text);
    if (!parsed)
        throw engine::FormatError("bpPropMisc: \"" + std::string(text) + "\" is not an integer");
    return *parsed;
}

} // namespace

std::int32_t BpPropMiscCfgData::GetExchangeGoldAmount(std::string_view resId) const {
    const auto found = _exchangeDic.find(std::string(resId));
    return found != _exchangeDic.end() ? found->second : 0;
}

std::int32_t BpPropMiscCfgData::GetLimitAmount(std::string_view resId, std::int32_t playerLevel) const {
    const std::unordered_map<std::string, std::int32_t>* row = nullptr;
    // The map runs in ascending order, so the last match is the greatest threshold: with rows 1,
    // 10 and 20, level 15 uses row 10.
    for (const auto& [threshold, limits] : _limitDic) {
        if (threshold >= 1 && threshold <= playerLevel)
            row = &limits;
    }
    if (row == nullptr)
        return 0;
    const auto found = row->find(std::string(resId));
    return found != row->end() ? found->second : 0;
}

void BpPropMiscCfgData::Load(const std::optional<std::string>& text) {
    const auto parsed = engine::Json::Parse(text.value_or(""));
    const auto& root = Object(parsed, "the text");
    const auto& exchange = Object(Member(root, "exc"), "exc");
    _exchangeDic.clear();
    for (const auto& [resId, gold] : exchange)
        _exchangeDic[resId] = gold.ToInt32();

    const auto& limit = Object(Member(root, "limit"), "limit");
    _limitDic.clear();
    const auto head = Member(limit, "head").ToString();
    // Empty pieces are kept so that each limit stays under its own column. With head "a/b/c", the
    // row "5/7" gives a 5 and b 7; c gets no entry and reads as 0.
    const auto columns = Extensions::SplitKeepingEmpty(head, "/");
    for (const auto& [name, value] : limit) {
        if (name == "head")
            continue;
        const auto threshold = ParseInt(name);
        const auto rowText = value.ToString();
        const auto pieces = Extensions::SplitKeepingEmpty(rowText, "/");
        if (pieces.size() > columns.size())
            throw engine::FormatError("bpPropMisc: the row " + name + " has more limits than \"head\" has props");
        std::unordered_map<std::string, std::int32_t> row;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            row[std::string(columns[i])] = ParseInt(pieces[i]);
        _limitDic[threshold] = std::move(row);
    }
}

} // namespace Zarn
