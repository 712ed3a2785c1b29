/*
 * Turns the chest JSON into lookup maps at load time and answers const queries from them
 * afterwards. Blueprint queries build on each other: the league table gives an amount, the shares
 * of the chest split it by class, and the card chances are then weighed against that split. The
 * battle draw keeps no state here; its counters belong to the caller, who must pass the same map
 * again for the misses to add up.
 */
#include "game/chests/tables/chest_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/data/tables/game_func_mgr.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

// A missing key throws, and the handler in ParseChestData then ends the whole pass, so rows after
// the faulty one are not read. Optional fields such as the price go through Find or IntOr instead.
const engine::Value& Required(const engine::ValueDict& row, const char* key, const std::string& id) {
    const engine::Value* value = row.Find(key);
    if (value == nullptr)
        throw engine::FormatError("chestData: the chest " + id + " has no \"" + key + "\"");
    return *value;
}

// Row names must be whole numbers that fit in 32 bits; one other name among the chests ends the
// parse just as a missing field does.
std::int32_t ParseId(const std::string& text) {
    const auto id = engine::NumberParse::TryParseInt32(text);
    if (!id)
        throw engine::FormatError("chestData: \"" + text + "\" is not a chest id");
    return *id;
}

// A whole number given as a fraction or as text that is no integer reads as the default.
std::int32_t IntOr(const engine::ValueDict& dict, const char* key, std::int32_t fallback) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || value->IsNone())
        return fallback;
    return value->TryToInt32().value_or(fallback);
}

// Chest 12 and class "C" give "12_C". The number comes first and holds no underscore, so two
// different pairs cannot share a key, whatever the class text contains.
std::string Key(std::int32_t id, const std::string& part) {
    return std::to_string(id) + "_" + part;
}

// The chests a battle may draw by chance, and the one it gives when none of them hits.
struct Candidates {
    std::vector<std::int32_t> ids;
    std::int32_t fallback;
};

// In none of the three cases is the fallback among the ids. CalcBattleChestId relies on this:
// after a draw that hits nothing, no candidate equals the result and all of them count a miss. A
// "boss" battle has no candidates, so it gives 23 whatever the random value.
Candidates CandidatesOf(const std::string& battleTag) {
    if (battleTag == "pvp")
        return {{12, 13, 14, 15, 16, 17}, 11};
    if (battleTag == "boss")
        return {{}, 23};
    return {{22}, 21};
}

// Chest 22 shares the counter of chest 12.
std::int32_t CounterKey(std::int32_t candidate) {
    return candidate == 22 ? 12 : candidate;
}

} // namespace

std::string ChestBasicCfgInfo::ToString() const {
    return "[ChestBasicCfgInfo: id=" + std::to_string(id) + ", tag=" + tag + ", priceType=" + priceType +
           ", priceValue=" + std::to_string(priceValue) + "]";
}

bool ChestCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == "chestData" || fileName == "chestKey";
}

// The text handed in is ignored, as each parser reads its own file. Faults are treated
// differently: ParseChestData catches its own, so the key settings are still read after a bad
// chest table, while a fault in the key file leaves Load as an exception.
void ChestCfgData::Load(const std::optional<std::string>&) {
    ParseChestData();
    ParseChestKeyData();
}

// The maps fill row by row, so a fault keeps the earlier rows and also what was already read of
// the faulty one. A row without "TM", for example, has its shares and draw probability in place
// but no basic info.
void ChestCfgData::ParseChestData() {
    _chestProbDic.clear();
    _bpProbDic.clear();
    _bpCardProbDic.clear();
    _djProbDic.clear();
    _unlockSustainDic.clear();
    try {
        const auto text = ConfigDataHelper::ReadFileContent("chestData", true);
        const auto root = engine::Json::Parse(text.value_or("")).AsDict();
        if (root == nullptr)
            throw engine::FormatError("chestData is not a JSON object");
        // The list is rebuilt only when the row count changes. With an equal count the rows are
        // overwritten in place, so pointers handed out by GetChestBasicCfgInfo stay valid and show
        // the new data; a different count makes them unusable.
        if (_chestInfoList.size() != root->Count())
            _chestInfoList.assign(root->Count(), ChestBasicCfgInfo{});
        std::vector<std::string> tags;
        std::size_t index = 0;
        for (const auto& [idText, value] : *root) {
            const auto row = value.AsDict();
            if (row == nullptr)
                throw engine::FormatError("chestData: the chest " + idText + " is not an object");
            const std::int32_t id = ParseId(idText);
            const auto shares = Required(*row, "LT_C", idText).AsDict();
            if (shares == nullptr)
                throw engine::FormatError("chestData: \"LT_C\" of the chest " + idText + " is not an object");
            for (const auto& [category, share] : *shares) {
                _bpProbDic[Key(id, category)] = static_cast<float>(share.ToDouble());
                if (std::find(tags.begin(), tags.end(), category) == tags.end())
                    tags.push_back(category);
            }
            // "ZHK" must be present but need not be an object: with another value the chest gets
            // no entry, which GetBpCardProb reports as null and HasBpCardProbFromAmount as -1. An
            // object fills all four classes, with 0 for a class that is missing or not a number.
            if (const auto cards = Required(*row, "ZHK", idText).AsDict()) {
                std::map<std::string, float>& map = _bpCardProbDic[id];
                for (const char* category : {"C", "B", "A", "S"}) {
                    const engine::Value* card = cards->Find(category);
                    map[category] = card != nullptr ? static_cast<float>(card->TryToDouble().value_or(0.0)) : 0.0F;
                }
            }
            const auto dj = Required(*row, "DJ_C", idText).AsDict();
            if (dj == nullptr)
                throw engine::FormatError("chestData: \"DJ_C\" of the chest " + idText + " is not an object");
            for (const auto& [key, amount] : *dj)
                _djProbDic[Key(id, key)] = static_cast<float>(amount.ToDouble());
            _chestProbDic[id] = static_cast<float>(Required(*row, "prob", idText).ToDouble());
            // Rounds to the nearest whole number; in the default rounding mode halves go to the
            // even side, so 2.5 becomes 2 and 3.5 becomes 4.
            _unlockSustainDic[id] = static_cast<std::int32_t>(std::nearbyint(Required(*row, "TM", idText).ToDouble()));
            // The slot is taken only after the required fields were read. The index stays inside
            // the list because the list has one slot for each entry of the root.
            ChestBasicCfgInfo& info = _chestInfoList[index++];
            info.id = id;
            const engine::Value* tag = row->Find("tag");
            info.tag = tag != nullptr && !tag->IsNone() ? tag->ToString() : "";
            const engine::Value* priceType = row->Find("pType");
            info.priceType = priceType != nullptr && !priceType->IsNone() ? priceType->ToString() : "";
            info.priceValue = IntOr(*row, "pVal", 0);
        }
        // Replaced only once the whole table was read; after a fault the tag list keeps its
        // earlier content, unlike the maps cleared at the start.
        _bpTagList = std::move(tags);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("chestData: ") + failure.what());
    }
}

// A missing or unreadable "dt" counts as 1 and "rg" as 0. The lower limit on "dt" also turns a
// given 0 or -5 into 1, which keeps GetNeedKeyAmt from dividing by zero.
void ChestCfgData::ParseChestKeyData() {
    const auto text = ConfigDataHelper::ReadFileContent("chestKey", true);
    const auto root = engine::Json::Parse(text.value_or("")).AsDict();
    if (root == nullptr)
        throw engine::FormatError("chestKey is not a JSON object");
    // A key must replace some time, or the key price of a chest has no meaning.
    _keyDecreaseTime = std::max(IntOr(*root, "dt", 1), 1);
    _keyRecyleGold = IntOr(*root, "rg", 0);
}

// A result of 0 covers both an unknown pair and a share of 0; the split methods skip the class
// either way.
float ChestCfgData::GetBlueprintProb(std::int32_t boxId, const std::string& bpCat) const {
    const auto found = _bpProbDic.find(Key(boxId, bpCat));
    return found != _bpProbDic.end() ? found->second : 0.0F;
}

const std::map<std::string, float>* ChestCfgData::GetBpCardProb(std::int32_t boxId) const {
    const auto found = _bpCardProbDic.find(boxId);
    return found != _bpCardProbDic.end() ? &found->second : nullptr;
}

float ChestCfgData::GetDJProp(std::int32_t boxId, const std::string& key) const {
    const auto found = _djProbDic.find(Key(boxId, key));
    return found != _djProbDic.end() ? found->second : 0.0F;
}

// Each class is rounded down by itself and the remainder goes to no class, so the counts may add
// up to less than the total. A share of 0.25 in a total of 10 gives 2.
std::vector<std::pair<std::string, std::int32_t>> ChestCfgData::CalcAtLeastRewardBlueprint(std::int32_t boxId,
                                                                                           std::int32_t league) const {
    const std::int32_t total =
        CfgDataCollection::GetTextCfg<ChestLeagueCfgData>()->GetRewardBlueprintAmountByLeague(league, boxId);
    std::vector<std::pair<std::string, std::int32_t>> result;
    for (const std::string& category : _bpTagList) {
        const float share = GetBlueprintProb(boxId, category);
        if (share <= 0.0F)
            continue;
        const auto count = static_cast<std::int32_t>(std::floor(share * static_cast<float>(total)));
        if (count > 0)
            result.emplace_back(category, count);
    }
    return result;
}

// With 600 seconds per key, 600 seconds left need 1 key, 601 need 2 and 0 need none.
std::int32_t ChestCfgData::GetNeedKeyAmt(double leftTime) const {
    return static_cast<std::int32_t>(std::ceil(leftTime / static_cast<double>(_keyDecreaseTime)));
}

std::int32_t ChestCfgData::GetUnlockSustain(std::int32_t boxId) const {
    const auto found = _unlockSustainDic.find(boxId);
    return found != _unlockSustainDic.end() ? found->second : 0;
}

// The empty optional keeps an unknown chest apart from one whose probability is 0;
// CalcBattleChestId skips the former.
std::optional<float> ChestCfgData::GetChestProb(std::int32_t boxId) const {
    const auto found = _chestProbDic.find(boxId);
    return found != _chestProbDic.end() ? std::optional<float>(found->second) : std::nullopt;
}

const ChestBasicCfgInfo* ChestCfgData::GetChestBasicCfgInfo(std::int32_t boxId) const {
    // Rows left empty by a failed load have id 0 and no chest is numbered 0.
    for (const ChestBasicCfgInfo& info : _chestInfoList) {
        if (info.id == boxId && boxId != 0)
            return &info;
    }
    return nullptr;
}

// The pointers refer to the table's own rows, so they must not be kept across a load that changes
// the row count.
std::vector<const ChestBasicCfgInfo*> ChestCfgData::GetChestBasicCfgInfoByTag(const std::string& tag) const {
    std::vector<const ChestBasicCfgInfo*> rows;
    for (const ChestBasicCfgInfo& info : _chestInfoList) {
        if (info.id != 0 && info.tag == tag)
            rows.push_back(&info);
    }
    return rows;
}

// The table's share for C is not read, so the counts add up to the full amount as long as the
// other shares do not exceed 1 together. For 20 blueprints with B at 0.25 and A at 0.125 this
// gives B 5, A 2 and C 13.
std::vector<std::pair<std::string, std::int32_t>>
ChestCfgData::CalcSznManTreasureBlueprint(std::int32_t blueprintAmount, std::int32_t boxId) const {
    std::vector<std::pair<std::string, std::int32_t>> result;
    std::int32_t sum = 0;
    for (const char* category : {"B", "A", "S"}) {
        const float share = GetBlueprintProb(boxId, category);
        if (share <= 0.0F)
            continue;
        const auto count = static_cast<std::int32_t>(std::floor(share * static_cast<float>(blueprintAmount)));
        if (count > 0) {
            result.emplace_back(category, count);
            sum += count;
        }
    }
    if (sum < blueprintAmount)
        result.emplace_back("C", blueprintAmount - sum);
    return result;
}

std::int32_t ChestCfgData::HasBpCardProb(std::int32_t boxId, std::int32_t league) const {
    return HasBpCardProbFromAmount(
        boxId, CfgDataCollection::GetTextCfg<ChestLeagueCfgData>()->GetRewardBlueprintAmountByLeague(league, boxId));
}

// Weighs each class alone, as card chance times blueprint count, and judges by the largest
// product; the classes are not summed. A card chance of 0.25 with 4 blueprints reaches 1 and gives
// 1, with 3 it is 0.75 and gives 0.
std::int32_t ChestCfgData::HasBpCardProbFromAmount(std::int32_t chestId, std::int32_t bpAmount) const {
    const auto* cards = GetBpCardProb(chestId);
    // Without a profile the unlock check runs for level 0.
    const std::int32_t level = UserProfile::Exist() ? UserProfile::Inst().Level() : 0;
    if (cards == nullptr || !GameFuncMgr::IsBlueprintPropUnlock(level))
        return -1;
    const auto split = CalcSznManTreasureBlueprint(bpAmount, chestId);
    float best = 0.0F;
    for (const char* category : {"C", "B", "A", "S"}) {
        std::int32_t count = 0;
        for (const auto& [name, amount] : split) {
            if (name == category)
                count = amount;
        }
        const auto card = cards->find(category);
        const float chance = (card != cards->end() ? card->second : 0.0F) * static_cast<float>(count);
        if (chance > best) {
            if (chance >= 1.0F)
                return 1;
            best = chance;
        }
    }
    if (best >= 1.0F)
        return 1;
    return best > 0.0F ? 0 : -1;
}

// One random number is held against all candidates, and among those it hits the one with the
// lowest chance wins; on a tie the earlier id stays. With chances of 0.5 for 12 and 0.1 for 13, r
// = 0.05 gives 13, 0.3 gives 12 and 0.7 the fallback.
std::int32_t ChestCfgData::CalcBattleChestId(std::int32_t nextOrdId, std::int32_t randomValue,
                                             std::map<std::int32_t, std::int32_t>& counters,
                                             const std::string& battleTag) const {
    const Candidates candidates = CandidatesOf(battleTag);
    std::int32_t result = candidates.fallback;
    // For a randomValue of 0 or more, r runs from 0 to 0.999 in steps of a thousandth, so a chance
    // of 1 is sure to hit and a chance of 0 cannot.
    const float r = static_cast<float>(randomValue % 1000) * 0.001F;
    // Starts above 1 so that a candidate with a chance of exactly 1 still passes the comparison
    // below.
    float best = 1.1F;
    float base = 1.0F;
    for (const std::int32_t candidate : candidates.ids) {
        const auto prob = GetChestProb(candidate);
        if (!prob)
            continue;
        // Chest 22 counts its misses under 12; a counter of its own (from older records) serves
        // only while 12 has none.
        auto counter = counters.find(candidate);
        if (const auto shared = counters.find(CounterKey(candidate)); shared != counters.end())
            counter = shared;
        // Each counted miss adds the base probability once more: 0.1 with 3 misses gives 0.4. A
        // counter of -1 or lower brings it to 0 or below, so the chest cannot come until enough
        // misses have raised the counter again.
        const float boosted = counter != counters.end() ? *prob + *prob * static_cast<float>(counter->second) : *prob;
        const float chance = std::clamp(boosted, 0.0F, 1.0F);
        if (chance < best && r < chance) {
            result = candidate;
            best = chance;
            base = *prob;
        }
    }
    // The lower the chance that hit, the longer the pause. A hit at 0.1 with base 0.1 gives 9, so
    // the counter becomes -9 and nine misses bring it back to 0, the plain base chance.
    const float drop = (1.0F - best) / base;
    // Candidates without a row in the table count a miss as well, and a chest with no counter yet
    // starts from 0. A draw for 22 writes to the counter of 12, so it also shifts the chance of 12
    // in later "pvp" battles.
    for (const std::int32_t candidate : candidates.ids) {
        std::int32_t& counter = counters[CounterKey(candidate)];
        if (candidate == result)
            counter = -static_cast<std::int32_t>(std::nearbyint(drop));
        else
            counter += 1;
    }
    std::string dump = "{";
    for (const auto& [id, value] : counters)
        dump += (dump.size() > 1 ? "," : "") + ("\"" + std::to_string(id) + "\":" + std::to_string(value));
    engine::Log::Info("模拟序号 " + std::to_string(nextOrdId) + " 本次模拟结果 = " + std::to_string(result) +
                      "  随机数 =  " + std::to_string(r) + "     累计概率信息 = " + dump + "}");
    return result;
}

} // namespace Zarn
