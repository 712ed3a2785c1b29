/*
 * Turns a room's property into checked battle data, or into nothing when the data can't be used.
 * Text first makes one string of whichever form the property has, and Parse reads that as JSON.
 * Plain fields are read leniently, so a missing or mistyped one takes its default, while the seat
 * count and the player list must be right or the whole property is refused. The sides are weighed
 * against their seats last, once both humans and computer pilots are counted.
 */
#include "services/relay/plugin/battle_room_data.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

// A missing key and a value that does not convert both read as 0, so a caller that must tell them
// apart has to look the key up itself.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value ? value->TryToInt32().value_or(0) : 0;
}

std::int64_t Int64Of(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value ? value->TryToInt64().value_or(0) : 0;
}

std::string TextOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

/// Group properties carry the byte keys as decimal text; anything else is not a protocol key.
engine::ByteDict ByteKeyed(const engine::ValueDict& properties) {
    engine::ByteDict table;
    for (const auto& entry : properties) {
        const auto key = engine::NumberParse::TryParseInt32(entry.key);
        // The text "12" becomes key 12, while "256", "-1" or a word is skipped and the rest of the
        // properties still go in.
        if (key && *key >= 0 && *key <= 255)
            table.Set(static_cast<std::uint8_t>(*key), entry.value);
    }
    return table;
}

} // namespace

std::optional<std::string> BattleRoomData::Text(const engine::Value& property) {
    if (property.Is<std::string>())
        return property.Get<std::string>();
    const auto bytes = property.AsList();
    if (!bytes)
        return std::nullopt;
    std::string text;
    text.reserve(bytes->Count());
    for (const engine::Value& byte : *bytes) {
        // Each item has to fit a byte: the list 123, 125 gives the text "{}", but a single 300 or
        // non-number refuses the whole list.
        const auto value = byte.TryToInt32();
        if (!value || *value < 0 || *value > 255)
            return std::nullopt;
        text.push_back(static_cast<char>(*value));
    }
    return text;
}

std::optional<BattleRoomData> BattleRoomData::Parse(const engine::Value& property) {
    const auto text = Text(property);
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        return std::nullopt;
    BattleRoomData data;
    data.gameMode = IntOf(*dict, "gameMode");
    data.actMode = IntOf(*dict, "actMode");
    data.stage = IntOf(*dict, "stage");
    data.seats = IntOf(*dict, "seats");
    data.master = TextOf(*dict, "master");
    data.territoryId = IntOf(*dict, "territoryId");
    // Outside a territory battle both team ids stay 0, even if the JSON names them.
    if (data.territoryId > 0) {
        data.bidder = Int64Of(*dict, "bidder");
        data.owner = Int64Of(*dict, "owner");
    }
    if (const engine::Value* rematch = dict->Find("rematch"); rematch && rematch->Is<bool>())
        data.rematch = rematch->Get<bool>();
    if (const engine::Value* friendly = dict->Find("friendly"); friendly && friendly->Is<bool>())
        data.friendly = friendly->Get<bool>();
    if (data.seats < 1 || data.seats > static_cast<std::int32_t>(kMaxSeatsPerSide))
        return std::nullopt;
    const engine::Value* players = dict->Find("players");
    const auto list = players ? players->AsList() : nullptr;
    if (!list)
        return std::nullopt;
    // Indexed by camp itself, so slot 0 stays unused; camp has been checked to be 1 or 2 before it
    // is used here.
    std::int32_t perCamp[3] = {0, 0, 0};
    for (const engine::Value& item : *list) {
        const auto player = item.AsDict();
        if (!player)
            return std::nullopt;
        BattleSeat seat;
        seat.clientId = TextOf(*player, "cid");
        const std::int32_t camp = IntOf(*player, "camp");
        if (seat.clientId.empty() || (camp != 1 && camp != 2))
            return std::nullopt;
        seat.camp = static_cast<std::uint8_t>(camp);
        seat.groupId = TextOf(*player, "group");
        if (const engine::Value* aps = player->Find("aps"); aps && aps->AsDict())
            seat.actorProperties = ByteKeyed(*aps->AsDict());
        // One client can hold one seat only, because planes and seats are later looked up by
        // client id.
        if (std::ranges::any_of(data.players, [&](const BattleSeat& other) { return other.clientId == seat.clientId; }))
            return std::nullopt;
        ++perCamp[camp];
        data.players.push_back(std::move(seat));
    }
    if (const engine::Value* bots = dict->Find("bots"); bots && bots->AsDict()) {
        // A negative count becomes 0, or it would offset human seats in the check below.
        data.redBots = std::max(IntOf(*bots->AsDict(), "1"), 0);
        data.blueBots = std::max(IntOf(*bots->AsDict(), "2"), 0);
    }
    // With 2 seats a side, two red humans and one red bot make 3 and the data is refused. A battle
    // of computers alone is refused too.
    if (data.players.empty() || perCamp[1] + data.redBots > data.seats || perCamp[2] + data.blueBots > data.seats)
        return std::nullopt;
    return data;
}

} // namespace Zarn::Services
