/*
 * Reads the pushed gift from JSON and answers which offers are current and whether they can be
 * shown. Load writes each offer into the record at the same position and raises _count as it goes.
 * GetGiftData cuts the list to that count, and DebugLog prints through it. IsOpen joins the count
 * with the end time and the weekday flag that Load worked out.
 */
#include "game/store/blueprint_gift/blueprint_gift_profile.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"
#include "game/store/res_helper.h"

#include <algorithm>

namespace Zarn {
namespace {

// Makes a member mandatory: a missing one throws, which ends Load at that point with whatever
// _count has reached.
const engine::Value& Member(const engine::ValueDict& object, const char* key) {
    const engine::Value* value = object.Find(key);
    if (value == nullptr)
        throw engine::FormatError(std::string("BlueprintGift: no \"") + key + "\"");
    return *value;
}

// The first key found wins, in the order zs, diamond, gold, and both zs and diamond are charged as
// "diamond". An offer with zs 60 and gold 500 costs 60 diamonds; one with none of the keys gets
// EmptyRes.
ResCost OfferPrice(const engine::ValueDict& offer) {
    if (const engine::Value* zs = offer.Find("zs"))
        return {"diamond", zs->ToInt32()};
    if (const engine::Value* diamond = offer.Find("diamond"))
        return {"diamond", diamond->ToInt32()};
    if (const engine::Value* gold = offer.Find("gold"))
        return {"gold", gold->ToInt32()};
    return ResHelper::EmptyRes;
}

} // namespace

std::vector<std::shared_ptr<BlueprintGift>> BlueprintGiftProfile::GetGiftData() const {
    // Clamped at both ends, so the iterators stay inside the list: with 5 records and a _count of
    // 3, the first 3 are returned. The pointers are shared, so a later Load changes the records a
    // caller still holds.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(_count, 0)), bpGift.size());
    return {bpGift.begin(), bpGift.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool BlueprintGiftProfile::IsOpen() const {
    const TimeManager* clock = TimeManager::Inst();
    // The _count test also covers the emptied gift, where Load leaves inShowIdx as it was.
    return clock && EndTime() > clock->ClientTrustyNowTime() && _count > 0 && inShowIdx;
}

void BlueprintGiftProfile::DebugLog() const {
    const TimeManager* clock = TimeManager::Inst();
    std::string text = "推送时间:" + _startTime.ToString() + "\n结束时间:" + EndTime().ToString() +
                       "\n持续时间:" + std::to_string(_duration) + "\n礼物个数:" + std::to_string(_count) +
                       "\n当前客户端时间:" + (clock ? clock->ClientTrustyNowTime().ToString() : std::string());
    for (const auto& gift : GetGiftData())
        text += "\n" + gift->PlaneId + " " + std::to_string(gift->BlueprintAmount) + " " + gift->Cost.ToString();
    engine::Log::Info(text);
}

void BlueprintGiftProfile::Load(const std::optional<std::string>& jsonContent) {
    purchaseList.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (!object) {
        _startTime = engine::DateTime::UnixEpoch();
        _duration = 0;
        _count = 0;
        bpGift.clear();
        return;
    }
    // Zeroed before the first member that can throw, so a reply without "sTime" or "dTime" leaves
    // no offers current.
    _count = 0;
    _startTime = engine::DateTime::UnixEpoch().AddSeconds(Member(*object, "sTime").ToDouble() + TimeManager::Zoom());
    // The weekday is taken after the Zoom shift. With a Zoom of 0, an sTime of 0 is a Thursday (4)
    // and is not shown, while 86400 is a Friday (5) and is.
    const int weekday = static_cast<int>(_startTime.DayOfWeek());
    inShowIdx = std::find(canShowIdx.begin(), canShowIdx.end(), weekday) != canShowIdx.end();
    _duration = Member(*object, "dTime").ToInt32();
    // "p" may be absent or not a list; then nothing counts as purchased.
    if (const engine::Value* bought = object->Find("p"); bought != nullptr && bought->AsList()) {
        for (const engine::Value& index : *bought->AsList())
            purchaseList.push_back(index.ToInt32());
    }
    const auto offers = Member(*object, "bpGift").AsList();
    if (!offers)
        throw engine::FormatError("BlueprintGift: \"bpGift\" is not a list");
    for (std::size_t i = 0; i < offers->Count(); ++i) {
        const auto offer = (*offers)[i].AsDict();
        if (!offer)
            throw engine::FormatError("BlueprintGift: offer " + std::to_string(i) + " is not an object");
        const auto index = static_cast<std::int32_t>(i);
        auto record = i < bpGift.size() ? bpGift[i] : std::make_shared<BlueprintGift>();
        record->PlaneId = Member(*offer, "plane").ToString();
        record->BlueprintAmount = Member(*offer, "bp").ToInt32();
        record->Cost = OfferPrice(*offer);
        // Purchases are matched by zero-based position: with "p" as [0, 2], the first and third of
        // three offers are Purchased and the second is CanBuy.
        record->Status = std::find(purchaseList.begin(), purchaseList.end(), index) != purchaseList.end()
                             ? BlueprintGiftStatus::Purchased
                             : BlueprintGiftStatus::CanBuy;
        record->Index = index;
        // A new record joins the list only once it is filled, so a throw above never leaves a
        // half-read one at the end.
        if (i >= bpGift.size())
            bpGift.push_back(record);
        // Counted as read, so that a later broken offer leaves no stale record current.
        _count = index + 1;
    }
}

} // namespace Zarn
