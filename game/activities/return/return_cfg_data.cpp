/*
 * Parses the return event's JSON table into typed lists and serves them by index. Load empties the
 * lists, then fills them section by section in file order, so positions in the file become the
 * indexes that the lookups take. A missing section or malformed row throws engine::FormatError and
 * leaves the sections read before it filled. References and pointers handed out by the lookups
 * point into these lists, so they must not be kept across another Load.
 */
#include "game/activities/return/return_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn {
namespace {

constexpr const char* kGoldPrice = "R-JB";

std::shared_ptr<engine::ValueList> RequiredList(const engine::ValueDict& root, const char* key) {
    auto list = DataUtil::TryGetList(&root, key);
    if (!list)
        throw engine::FormatError(std::string("return: \"") + key + "\" is missing or no array");
    return list;
}

// Rejects text that is no 32-bit integer instead of substituting a number, so a mistyped price
// stops the load; `what` names the value in the error message.
std::int32_t StrictInt(std::string_view text, std::string_view what) {
    const auto number = engine::NumberParse::TryParseInt32(text);
    if (!number)
        throw engine::FormatError("return: " + std::string(what) + " \"" + std::string(text) + "\" is no integer");
    return *number;
}

// The returned reference owns nothing. It relies on `value` still holding the dictionary, so it
// must not outlive the entry it was read from.
const engine::ValueDict& Row(const engine::Value& value, const char* what) {
    const auto* row = value.AsDict().get();
    if (row == nullptr)
        throw engine::FormatError(std::string("return: a ") + what + " is no object");
    return *row;
}

} // namespace

float ReturnRewardTaskCfgItem::TargetMoneyAmt() const {
    return targetAmt_CNY;
}

void ReturnCfgData::Load(const std::optional<std::string>& text) {
    _goodFortuneRwd.clear();
    _sumLoginList.clear();
    _taskDic.clear();
    _goldStoreItems.clear();
    _diamondStoreItems.clear();
    _sumRechargeList.clear();
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        throw engine::FormatError("return: the file is no JSON object");
    _duration = DataUtil::TryGetInt(*root, "duration");

    std::int32_t day = 0;
    for (const engine::Value& entry : *RequiredList(*root, "sumLogin")) {
        RewardTaskCfgItem item;
        // The increment comes first, so the entry at index 0 is day 1. GetSumLoginRwd takes the
        // index, not this day number.
        item.targetAmount = ++day;
        // An entry that is no string is kept as its text form rather than rejected.
        item.reward = entry.Is<std::string>() ? entry.Get<std::string>() : entry.ToString();
        _sumLoginList.push_back(std::move(item));
    }

    std::vector<RewardTaskCfgItem> daily, sum, breakThrough;
    for (const engine::Value& entry : *RequiredList(*root, "task")) {
        const engine::ValueDict& row = Row(entry, "task");
        RewardTaskCfgItem item;
        item.targetType = DataUtil::TryGetString(row, "tt");
        item.targetAmount = DataUtil::TryGetInt(row, "ta");
        item.reward = DataUtil::TryGetString(row, "rwd");
        // 1 selects the daily list and 2 the cumulative one; any other value falls to
        // break-through, so an unknown sign is not reported.
        const std::int32_t sign = DataUtil::TryGetInt(row, "sign");
        (sign == 1 ? daily : sign == 2 ? sum : breakThrough).push_back(std::move(item));
    }
    // This order fixes the indexes that GetTaskList uses. All three lists are stored even when
    // empty, so an empty daily list does not shift the others.
    _taskDic = {std::move(daily), std::move(sum), std::move(breakThrough)};

    const auto fortune = DataUtil::TryGetDictionary(root.get(), "goodFortune");
    if (!fortune)
        throw engine::FormatError("return: \"goodFortune\" is missing or no object");
    _goodFortuneDay = DataUtil::TryGetInt(*fortune, "day");
    const std::string payouts = DataUtil::TryGetString(*fortune, "rwd");
    // "/" separates days and "," the rewards of one day: "a:1,b:2/c:3" gives two days, the first
    // with two rewards. An empty string leaves no payout days at all, and GoodFortuneRwd then
    // returns an empty list for any day.
    if (!payouts.empty())
        for (const std::string& part : DataUtil::ParseStringList(payouts, '/')) {
            std::vector<RewardContentItem> items;
            for (const std::string& reward : DataUtil::ParseStringList(part, ','))
                items.emplace_back(std::optional<std::string>(reward));
            _goodFortuneRwd.push_back(std::move(items));
        }

    for (const engine::Value& entry : *RequiredList(*root, "store")) {
        const engine::ValueDict& row = Row(entry, "store row");
        ReturnStoreInfo info;
        info.priType = DataUtil::TryGetString(row, "pType");
        const engine::Value* price = row.Find("price");
        if (price == nullptr || !price->Is<std::string>())
            throw engine::FormatError("return: a store row has no \"price\"");
        // The original price comes first and the one charged second: "100/80" is shown as 100
        // struck through and sold at 80. Parts after the second are ignored.
        const std::vector<std::string> prices = DataUtil::ParseStringList(price->Get<std::string>(), '/');
        if (prices.size() < 2)
            throw engine::FormatError("return: a store price lacks its two parts");
        info.originalPrice = StrictInt(prices[0], "an original price");
        info.price = StrictInt(prices[1], "a price");
        info.resId = DataUtil::TryGetString(row, "resId");
        info.resAmt = DataUtil::TryGetInt(row, "amt");
        info.times = DataUtil::TryGetInt(row, "limit");
        info.scale = DataUtil::TryGetFloat(row, "scale");
        auto& store = info.priType == kGoldPrice ? _goldStoreItems : _diamondStoreItems;
        // The size is read before the row is added, so ids run from 1 separately in each store:
        // gold, diamond, gold gives 1, 1, 2. GetStoreItem finds a row by its id minus one, so rows
        // must not be sorted or removed after this.
        info.id = static_cast<std::int32_t>(store.size()) + 1;
        store.push_back(std::move(info));
    }

    for (const engine::Value& entry : *RequiredList(*root, "sumRecharge")) {
        const engine::ValueDict& row = Row(entry, "recharge stage");
        ReturnRewardTaskCfgItem stage;
        stage.targetAmt_CNY = DataUtil::TryGetFloat(row, "p_CNY");
        stage.targetAmt_EN = DataUtil::TryGetFloat(row, "p_EN");
        stage.reward = DataUtil::TryGetString(row, "rwd");
        _sumRechargeList.push_back(std::move(stage));
    }
}

std::vector<RewardContentItem> ReturnCfgData::GoodFortuneRwd(std::int32_t day) const {
    if (day < 0 || day >= GoodFortuneDays())
        return {};
    return _goodFortuneRwd[static_cast<std::size_t>(day)];
}

std::string ReturnCfgData::GetSumLoginRwd(std::int32_t idx) const {
    if (idx < 0 || idx >= SumLoginDays())
        return {};
    return _sumLoginList[static_cast<std::size_t>(idx)].reward;
}

const std::vector<RewardTaskCfgItem>& ReturnCfgData::GetTaskList(std::int32_t idx) const {
    // The function returns a reference, so the empty result has to be an object that outlives the
    // call.
    static const std::vector<RewardTaskCfgItem> kNone;
    if (idx < 0 || static_cast<std::size_t>(idx) >= _taskDic.size())
        return kNone;
    return _taskDic[static_cast<std::size_t>(idx)];
}

const std::vector<ReturnStoreInfo>& ReturnCfgData::GetStoreGoods(std::int32_t idx) const {
    return idx == 0 ? _diamondStoreItems : _goldStoreItems;
}

const ReturnStoreInfo* ReturnCfgData::GetStoreItem(std::int32_t idx, std::int32_t goodIdx) const {
    const auto& goods = GetStoreGoods(idx);
    // Ids start at 1, so the size itself is still valid: with four rows, 4 gives index 3, while 0
    // and 5 give null. The lower check also keeps a negative id from turning into a huge unsigned
    // index.
    if (goodIdx < 1 || static_cast<std::size_t>(goodIdx) > goods.size())
        return nullptr;
    return &goods[static_cast<std::size_t>(goodIdx) - 1];
}

const ReturnRewardTaskCfgItem* ReturnCfgData::GetSumRechargeItem(std::int32_t idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _sumRechargeList.size())
        return nullptr;
    return &_sumRechargeList[static_cast<std::size_t>(idx)];
}

} // namespace Zarn
