/*
 * Flattens the per-league chest table into maps keyed by league and chest, plus a list of
 * checkpoint ranges that leads from a checkpoint to its league. Amount queries first ask the
 * special chest table, and only a chest it does not claim is looked up here, so the league has no
 * effect on a special chest. Load rebuilds all of this from one text, and its faults go to the
 * caller as exceptions.
 */
#include "game/chests/tables/chest_league_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/tables/special_chest_data_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

// League 3 and chest 12 give "3_12"; loading and lookup must both put the league first, or "12_3"
// would be searched instead.
std::string Key(std::int32_t league, std::int32_t boxId) {
    return std::to_string(league) + "_" + std::to_string(boxId);
}

// Used for row names only, where a bad number must stop the load; bad amounts become 0 instead.
// The second argument completes the message, as in "is not a chest id".
std::int32_t ParseInt(const std::string& text, const char* what) {
    const auto parsed = engine::NumberParse::TryParseInt32(text);
    if (!parsed)
        throw engine::FormatError(std::string("chestLeagueData: \"") + text + "\" is not " + what);
    return *parsed;
}

const engine::Value& Required(const engine::ValueDict& row, const char* key, const std::string& league) {
    const engine::Value* value = row.Find(key);
    if (value == nullptr)
        throw engine::FormatError("chestLeagueData: the league " + league + " has no \"" + key + "\"");
    return *value;
}

// Fetched anew on each call, so no older table object is held here.
std::shared_ptr<SpecialChestDataCfgData> Special() {
    return CfgDataCollection::GetTextCfg<SpecialChestDataCfgData>();
}

} // namespace

// A pair without an entry gives a default-built range, so callers cannot tell a missing chest from
// one whose stored range equals that default.
IntValueRange ChestLeagueCfgData::Find(const std::unordered_map<std::string, IntValueRange>& dic, std::int32_t league,
                                       std::int32_t boxId) {
    const auto found = dic.find(Key(league, boxId));
    return found != dic.end() ? found->second : IntValueRange();
}

// The special table must be asked first: a special chest listed in the league data as well still
// takes its fixed amount. Other chests without an entry give 0.
std::int32_t ChestLeagueCfgData::GetRewardBlueprintAmountByLeague(std::int32_t leagueLevel, std::int32_t boxId) const {
    if (const auto special = Special(); special->IsSpecialChest(boxId))
        return special->GetTotalRewardBlueprintAmount(boxId);
    const auto found = _blueprintDic.find(Key(leagueLevel, boxId));
    return found != _blueprintDic.end() ? found->second : 0;
}

IntValueRange ChestLeagueCfgData::GetRewardGoldAmountRangeByLeague(std::int32_t leagueLevel, std::int32_t boxId) const {
    if (const auto special = Special(); special->IsSpecialChest(boxId))
        return special->GetGoldAmountRange(boxId);
    return Find(_goldDic, leagueLevel, boxId);
}

IntValueRange ChestLeagueCfgData::GetRewardChipAmountRangeByLeague(std::int32_t leagueLevel, std::int32_t boxId) const {
    if (const auto special = Special(); special->IsSpecialChest(boxId))
        return special->GetChipAmountRange(boxId);
    return Find(_chipDic, leagueLevel, boxId);
}

IntValueRange ChestLeagueCfgData::GetRewardPartValueRangeByLeague(std::int32_t leagueLevel, std::int32_t boxId) const {
    if (const auto special = Special(); special->IsSpecialChest(boxId))
        return special->GetPartValueRange(boxId);
    return Find(_partDic, leagueLevel, boxId);
}

// Both ends of a range belong to it. With 1 to 10 for league 1 and 11 to 20 for league 2,
// checkpoint 10 gives 1, 11 gives 2 and 21 gives 0.
std::int32_t ChestLeagueCfgData::GetLeagueLevelByCheckpoint(std::int32_t checkpoint) const {
    for (const auto& [range, league] : _checkpointDic) {
        if (range.min <= checkpoint && checkpoint <= range.max)
            return league;
    }
    return 0;
}

// The old content is dropped before parsing, so a fault midway leaves just the entries read up to
// that point.
void ChestLeagueCfgData::Load(const std::optional<std::string>& text) {
    _checkpointDic.clear();
    _blueprintDic.clear();
    _goldDic.clear();
    _chipDic.clear();
    _partDic.clear();
    const auto root = engine::Json::Parse(text.value_or("")).AsDict();
    if (root == nullptr)
        throw engine::FormatError("chestLeagueData is not a JSON object");
    for (const auto& [leagueText, value] : *root) {
        const std::int32_t league = ParseInt(leagueText, "a league level");
        const auto row = value.AsDict();
        if (row == nullptr)
            throw engine::FormatError("chestLeagueData: the league " + leagueText + " is not an object");
        // A bound that is present but not a whole number reads as 0, while an absent one stops the
        // load.
        const IntValueRange checkpoints(
            engine::NumberParse::TryParseInt32(Required(*row, "cpl", leagueText).ToString()).value_or(0),
            engine::NumberParse::TryParseInt32(Required(*row, "cph", leagueText).ToString()).value_or(0));
        // A range that comes up again passes to the later league but keeps its place in the list.
        // Appending it instead would have no effect, since the lookup stops at the first match.
        bool known = false;
        for (auto& [range, level] : _checkpointDic) {
            if (range == checkpoints) {
                level = league;
                known = true;
            }
        }
        if (!known)
            _checkpointDic.emplace_back(checkpoints, league);
        // The key must exist, but a value that is no object just leaves the league without
        // blueprint entries.
        if (const auto blueprints = Required(*row, "LT", leagueText).AsDict()) {
            for (const auto& [chest, amount] : *blueprints)
                _blueprintDic[Key(league, ParseInt(chest, "a chest id"))] = amount.TryToInt32().value_or(0);
        }
        // Ties each JSON key to the map it fills, so the three share one loop: "XP" feeds the
        // chips and "DJ" the parts. The range text is read by the special table's parser, so both
        // tables must keep the same notation.
        const std::pair<const char*, std::unordered_map<std::string, IntValueRange>*> ranges[] = {
            {"gold", &_goldDic}, {"XP", &_chipDic}, {"DJ", &_partDic}};
        for (const auto& [key, dic] : ranges) {
            if (const auto entries = Required(*row, key, leagueText).AsDict()) {
                for (const auto& [chest, range] : *entries)
                    (*dic)[Key(league, ParseInt(chest, "a chest id"))] =
                        SpecialChestDataCfgData::ParseIntValueRange(range.ToString());
            }
        }
    }
}

} // namespace Zarn
