/*
 * Turns the festival table's JSON text into a list of time windows and answers which one is open.
 * Load rebuilds the list through ReadFestival, which throws on a bad entry so that Load can drop
 * that entry alone. The queries take the time from IAPRecordProfile::Now and go through
 * GetActiveFestivalGift, so they agree on the first open festival in list order.
 */
#include "game/store/festival/iap_festival_gift_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/store/records/iap_record_profile.h"

namespace Zarn {
namespace {

constexpr double kSecondsPerHour = 3600.0;

// Makes a member mandatory: its absence throws, which costs the whole festival rather than leaving
// a default in it. The result refers into the row, so the row must outlive it.
const engine::Value& Member(const engine::ValueDict& row, const char* name) {
    const engine::Value* value = row.Find(name);
    if (value == nullptr)
        throw engine::FormatError(std::string("no \"") + name + "\"");
    return *value;
}

FestivalGift ReadFestival(const std::string& id, const engine::Value& value) {
    const auto row = value.AsDict();
    if (row == nullptr)
        throw engine::FormatError("not an object");
    FestivalGift festival;
    const auto parsedId = engine::NumberParse::TryParseInt32(id);
    if (!parsedId)
        throw engine::FormatError("the id is not an integer");
    festival.id = *parsedId;
    festival.tag = Member(*row, "tag").ToString();
    const auto start = engine::DateTime::TryParse(Member(*row, "s").ToString());
    if (!start)
        throw engine::FormatError("\"s\" is not a date");
    festival.startTime = *start;
    const engine::Value& hours = Member(*row, "h");
    // Hours may be a JSON number or numeric text. Text that does not parse gives 0, and a window
    // of zero length is never open.
    festival.duration =
        hours.IsNumber() ? hours.ToDouble() : engine::NumberParse::TryParseDouble(hours.ToString()).value_or(0.0);
    festival.hasFreeGift = Member(*row, "f").ToInt32() != 0;
    const std::string gifts = Member(*row, "g").ToString();
    if (!gifts.empty()) {
        // "12,15" gives the keys 12 and 15. A piece that is not an integer becomes key 0 and keeps
        // its place in the list.
        for (const std::string& key : DataUtil::ParseStringList(gifts, ','))
            festival.IAPGift.push_back(engine::NumberParse::TryParseInt32(key).value_or(0));
    }
    return festival;
}

} // namespace

engine::DateTime FestivalGift::EndTime() const {
    return startTime.AddSeconds(duration * kSecondsPerHour);
}

bool FestivalGift::Effective() const {
    return EffectiveAt(IAPRecordProfile::Now());
}

// The start is inside the window and the end is outside: 48 hours from midnight on the 1st is
// 172800 seconds, so it is open at that midnight and closed at midnight on the 3rd.
bool FestivalGift::EffectiveAt(engine::DateTime now) const {
    return startTime <= now && EndTime() > now;
}

std::string FestivalGift::GetIAPGiftStr() const {
    std::string text;
    for (const std::int32_t key : IAPGift)
        text += std::to_string(key) + ",";
    return text;
}

std::string FestivalGift::ToString() const {
    return engine::Format(
        "[id={0}  tag={1}  startTime={2}  duration={3}  hasFreeGift={4}  IAPGift = {5} Effective = {6}]", id, tag,
        startTime.ToString(), duration, hasFreeGift, GetIAPGiftStr(), Effective());
}

bool IAPFestivalGiftCfgData::IsFestival() const {
    return GetActiveFestivalGift() != nullptr;
}

// The clock is read once, so one instant judges each window. The pointer leads into the vector and
// is dangling after the next Load.
const FestivalGift* IAPFestivalGiftCfgData::GetActiveFestivalGift() const {
    const auto now = IAPRecordProfile::Now();
    for (const auto& festival : iapFestivalGift) {
        if (festival.EffectiveAt(now))
            return &festival;
    }
    return nullptr;
}

bool IAPFestivalGiftCfgData::FreeAndCanReceive() const {
    const FestivalGift* festival = GetActiveFestivalGift();
    return festival != nullptr && festival->hasFreeGift &&
           ProfileMgr::Get<IAPRecordProfile>()->CanBuyFreeHolidayGift(festival->id);
}

void IAPFestivalGiftCfgData::Load(const std::optional<std::string>& text) {
    // Clearing comes first, so unusable text leaves no festivals instead of the previous ones.
    iapFestivalGift.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr) {
        if (text && !text->empty())
            engine::Log::Error("iapFestivalGift: the text is not a JSON object");
        return;
    }
    for (const auto& [id, value] : *root) {
        try {
            iapFestivalGift.push_back(ReadFestival(id, value));
        } catch (const std::exception& error) {
            engine::Log::Error("iapFestivalGift: festival " + id + " skipped: " + error.what());
        }
    }
}

} // namespace Zarn
