/*
 * Turns the "ExchangeGift" reply into two gift lists and their end times, and finds gifts in them
 * by key. Load replaces both lists on each reply; the lookups scan them in their current order and
 * share the found record with the caller.
 */
#include "game/store/exchange_gift/exchange_gift_profile.h"

#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/game_func_mgr.h"

namespace Zarn {
namespace {

const engine::Value& Member(const engine::ValueDict& object, const char* key) {
    const engine::Value* value = object.Find(key);
    // A missing member ends Load with an exception, unlike a missing reply, which just leaves the
    // lists empty.
    if (value == nullptr)
        throw engine::FormatError(std::string("ExchangeGift: no \"") + key + "\"");
    return *value;
}

void ReadGifts(const engine::Value& value, std::vector<std::shared_ptr<ExchangeGift>>& into) {
    const auto object = value.AsDict();
    if (!object)
        return;
    // Each entry maps a package key to its bought count: "5012": 2 becomes primaryKey 5012 and
    // boughtCnt 2. A key or count that can't be read becomes 0, and the entry is kept.
    for (const auto& [key, count] : *object) {
        auto gift = std::make_shared<ExchangeGift>();
        gift->primaryKey = engine::NumberParse::TryParseInt32(key).value_or(0);
        gift->boughtCnt = count.TryToInt32().value_or(0);
        into.push_back(std::move(gift));
    }
}

std::shared_ptr<ExchangeGift> Find(const std::vector<std::shared_ptr<ExchangeGift>>& list, std::int32_t key) {
    for (const auto& gift : list) {
        if (gift->primaryKey == key)
            return gift;
    }
    return nullptr;
}

} // namespace

std::vector<std::shared_ptr<ExchangeGift>>& ExchangeGiftProfile::GetAllGift(bool exchangeGifts) {
    return exchangeGifts ? gifts : bpGifts;
}

std::shared_ptr<ExchangeGift> ExchangeGiftProfile::GetGift(std::int32_t primaryKey) const {
    return Find(gifts, primaryKey);
}

std::shared_ptr<ExchangeGift> ExchangeGiftProfile::GetBpGift(std::int32_t primaryKey) const {
    return Find(bpGifts, primaryKey);
}

bool ExchangeGiftProfile::IsOpen() const {
    return GameFuncMgr::IsBlueprintPropUnlock();
}

void ExchangeGiftProfile::Load(const std::optional<std::string>& jsonContent) {
    // Cleared before parsing, so a reply without an object leaves no old gifts; the end times keep
    // their former values then.
    gifts.clear();
    bpGifts.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (!object)
        return;
    const auto epoch = engine::DateTime::UnixEpoch();
    // The reply gives the start in seconds and the end is derived: with Zoom() at 0, an sTime of
    // 1000 ends at 173800 and a bpsTime of 1000 at 605800.
    _endTime = epoch.AddSeconds(Member(*object, "sTime").ToDouble() + TimeManager::Zoom() + kExchangePeriod);
    _bpEndTime = epoch.AddSeconds(Member(*object, "bpsTime").ToDouble() + TimeManager::Zoom() + kBlueprintBookPeriod);
    ReadGifts(Member(*object, "gift"), gifts);
    ReadGifts(Member(*object, "blueprintGift"), bpGifts);
}

} // namespace Zarn
