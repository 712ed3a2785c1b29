/*
 * Turns one element of the team record's gift list into a gift and answers how long it stays open
 * and who has taken a share. Reading is all or nothing: the helpers throw on a missing key or a
 * bad number, and Load catches that, logs it with the element and returns no gift.
 */
#include "game/teams/gifts/team_gift.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"

#include <algorithm>
#include <stdexcept>

namespace Zarn {

namespace {

// An explicit null counts as a missing key. The returned reference points into the dictionary and
// is good only while that lives.
const engine::Value& Required(const engine::ValueDict& gift, const char* key) {
    const engine::Value* value = gift.Find(key);
    if (value == nullptr || value->IsNone())
        throw std::runtime_error(std::string("no \"") + key + "\"");
    return *value;
}

/// The server writes numbers as numbers or as their text; both are read through the text.
template <typename Int>
Int Parsed(const engine::ValueDict& gift, const char* key) {
    const std::string text = Required(gift, key).ToString();
    // The 32-bit result is widened so that both branches have one type; the cast back below loses
    // nothing, since the text was parsed at the width of Int.
    const auto parsed = sizeof(Int) == 8 ? engine::NumberParse::TryParseInt64(text)
                                         : std::optional<std::int64_t>(engine::NumberParse::TryParseInt32(text));
    if (!parsed)
        throw std::runtime_error(std::string("\"") + key + "\" is no integer: " + text);
    return static_cast<Int>(*parsed);
}

} // namespace

std::optional<TeamGift> TeamGift::Load(const engine::Value& element) {
    const auto object = element.AsDict();
    if (object == nullptr)
        return std::nullopt;
    try {
        TeamGift gift;
        gift.id = Parsed<std::int32_t>(*object, "id");
        gift.TycoonId = Parsed<std::int32_t>(*object, "TId");
        gift.IsVip = Parsed<std::int32_t>(*object, "V") == 1;
        gift.Quantity = Parsed<std::int32_t>(*object, "Q");
        gift.LeftCount = Parsed<std::int32_t>(*object, "LC");
        gift.TycoonAilas = Required(*object, "TA").ToString();
        gift.Time = Parsed<std::int64_t>(*object, "T");
        // A missing or null "GT" leaves the default, a diamond gift; one that is present but no
        // integer still drops the whole gift.
        if (const engine::Value* type = object->Find("GT"); type != nullptr && !type->IsNone())
            gift.GiftType = Parsed<std::int32_t>(*object, "GT");
        // "RI" is a JSON text of the takers' ids; anything but a list means nobody yet.
        const auto takers = engine::Json::TryParse(Required(*object, "RI").ToString());
        if (const auto list = takers ? takers->AsList() : nullptr) {
            for (const engine::Value& taker : *list) {
                const auto id = engine::NumberParse::TryParseInt32(taker.ToString());
                // One bad id gives up the whole gift, not just that taker, so the list of takers
                // is never partly filled.
                if (!id)
                    throw std::runtime_error("a taker's id is no integer: " + taker.ToString());
                gift.ReceiveInfo.push_back(*id);
            }
        }
        return gift;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("TeamGift: ") + error.what() + " in " + engine::Json::Write(element));
        return std::nullopt;
    }
}

double TeamGift::GetLeftTime() const {
    const double now = TimeManager::Inst() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
    // A gift made at 1000 and read at 2000 has 1000 - 2000 + 86400 = 85400 seconds left; at 87400
    // it reaches 0.
    return static_cast<double>(Time) - now + kLifeSeconds;
}

bool TeamGift::WasReceivedBy(std::int32_t playerId) const {
    return std::ranges::find(ReceiveInfo, playerId) != ReceiveInfo.end();
}

} // namespace Zarn
