/*
 * Builds the body of an outgoing chat message under short keys and reads message bodies back by
 * canonical name. Typed reads go through Find, which picks the entry; GetMessageContent then
 * checks its type, and ReadOrDefault wraps that call to turn a cast failure into the default.
 * ParseReceivedBody comes first for received text and hands back a map of its own that the
 * receiver can add keys to. Nothing is kept between calls except constant tables.
 */
#include "game/social/chat/chat_message_extensions.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/store/vip/vip_profile.h"
#include "game/teams/team_profile.h"

#include <map>
#include <vector>

namespace Zarn {

// The short keys written here are aliases in the table of _msgKeyConvert: "_c" is read back as
// "TextContent", "_tid" as "SenderTeamId". A key renamed on one side only would make readers fall
// back to their defaults without an error.
engine::ValueDict MessageUtils::GetChatMsg(const std::string& text) {
    const UserProfile& user = UserProfile::Inst();
    engine::ValueDict body;
    body.Set("_c", text);
    body.Set("_sn", user.UserAlias());
    body.Set("_sa", user.UserAvatar());
    body.Set("_vip", ProfileMgr::Get<VipProfile>()->IsVip());
    body.Set("_smt", ProfileMgr::Get<SeasonManualProfile>()->HasPrivilege());
    // Leaving the keys out, rather than sending empty ones, makes a reader get its own default,
    // such as 0 for "SenderTeamId".
    if (user.InTeam()) {
        const auto team = ProfileMgr::Get<TeamProfile>();
        body.Set("_tn", team->TeamName);
        body.Set("_ta", team->TeamAvatar);
        body.Set("_tid", user.TeamId());
        body.Set("_tt", team->Myself.TeamTitle);
    }
    return body;
}

} // namespace Zarn

namespace Zarn::Realtime {
namespace {

// The order inside each list is the precedence: a body with both "_lctext" and "_c" yields
// "_lctext". The transparent comparator std::less<> lets Find look up a string_view without
// building a string, and the static local is built on the first call.
const std::map<std::string, std::vector<std::string>, std::less<>>& _msgKeyConvert() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> table = {
        {"TextContent", {"_lctext", "_c"}},
        {"SenderId", {"from", "_sendId", "_senderId", "_sid"}},
        {"SenderAlias", {"_alias", "_sendAlias", "_sn"}},
        {"SenderAvatar", {"_avatar", "_sa"}},
        {"SenderTeamId", {"_teamId", "_sendTeamId", "_tid"}},
        {"SenderTeamName", {"_teamName", "_tn"}},
        {"SenderTeamAvatar", {"_teamAvatar", "_ta"}},
        {"IsVip", {"_isvip", "_isVip", "_vip"}},
        {"TeamTitle", {"_teamTitle", "_tt"}},
        {"ServerTimestamp", {"_stm"}},
        {"PlaneCode", {"_planeCode"}},
        {"SMT", {"_smt"}},
    };
    return table;
}

// Keys a received body may not bring from its sender.
constexpr const char* kReceiverKeys[] = {"SenderId", "ServerTimestamp", "_type"};

// Marked noreturn so that a reader may end with this call and need no return value after it, as
// the 64-bit one does.
[[noreturn]] void CastFailure(const engine::Value& value, const char* to) {
    throw engine::InvalidCastError("Can not Cast from " + value.TypeName() + " to " + to);
}

} // namespace

// The result points into the map, so it must be used before that entry is changed or removed.
const engine::Value* ChatMessageExtensions::Find(const engine::ValueDict& map, std::string_view key) {
    // A null counts as missing at each step, so {"SenderId": null, "from": 7} goes on to the alias
    // and yields 7.
    auto present = [&](std::string_view name) -> const engine::Value* {
        const engine::Value* value = map.Find(std::string(name));
        return value != nullptr && !value->IsNone() ? value : nullptr;
    };
    if (const engine::Value* own = present(key))
        return own;
    // A name without a table row, such as "msgId", can be found only under its own key.
    const auto aliases = _msgKeyConvert().find(key);
    if (aliases == _msgKeyConvert().end())
        return nullptr;
    for (const std::string& alias : aliases->second)
        if (const engine::Value* value = present(alias))
            return value;
    return nullptr;
}

bool ChatMessageExtensions::GetMessageContent(const engine::ValueDict& map, std::string_view key, bool defaultValue) {
    const engine::Value* value = Find(map, key);
    if (value == nullptr)
        return defaultValue;
    // There is no conversion from numbers or strings: a flag must have been written as a bool.
    if (!value->Is<bool>())
        CastFailure(*value, "bool");
    return value->Get<bool>();
}

std::int32_t ChatMessageExtensions::GetMessageContent(const engine::ValueDict& map, std::string_view key,
                                                      std::int32_t defaultValue) {
    const engine::Value* value = Find(map, key);
    if (value == nullptr)
        return defaultValue;
    if (value->Is<std::int32_t>())
        return value->Get<std::int32_t>();
    if (!value->Is<std::int64_t>())
        CastFailure(*value, "int");
    const std::int64_t wide = value->Get<std::int64_t>();
    // Checked before the cast, which would otherwise change the number: 2147483647 passes,
    // 2147483648 throws. Through ReadOrDefault the latter becomes the default.
    if (wide < INT32_MIN || wide > INT32_MAX)
        throw engine::InvalidCastError("Can not Cast from long to int " + std::to_string(wide));
    return static_cast<std::int32_t>(wide);
}

std::int64_t ChatMessageExtensions::GetMessageContent(const engine::ValueDict& map, std::string_view key,
                                                      std::int64_t defaultValue) {
    const engine::Value* value = Find(map, key);
    if (value == nullptr)
        return defaultValue;
    if (value->Is<std::int64_t>())
        return value->Get<std::int64_t>();
    // Widening from 32 to 64 bits loses nothing, so no range check is needed here.
    if (value->Is<std::int32_t>())
        return value->Get<std::int32_t>();
    CastFailure(*value, "long");
}

std::string ChatMessageExtensions::GetMessageContent(const engine::ValueDict& map, std::string_view key,
                                                     const std::string& defaultValue) {
    const engine::Value* value = Find(map, key);
    if (value == nullptr)
        return defaultValue;
    if (!value->Is<std::string>())
        CastFailure(*value, "string");
    return value->Get<std::string>();
}

// The type of the default selects the GetMessageContent overload, and with it which kinds of value
// are accepted.
template <typename T>
T ChatMessageExtensions::ReadOrDefault(const engine::ValueDict& map, std::string_view key, const T& defaultValue) {
    try {
        return GetMessageContent(map, key, defaultValue);
    } catch (const engine::InvalidCastError&) {
        // Only cast failures end here; any other exception passes on to the caller.
        return defaultValue;
    }
}

// The template's body is in this source file, so other files can link only to the four types
// instantiated here. A further type needs its own line and a matching GetMessageContent overload.
template bool ChatMessageExtensions::ReadOrDefault<bool>(const engine::ValueDict&, std::string_view, const bool&);
template std::int32_t ChatMessageExtensions::ReadOrDefault<std::int32_t>(const engine::ValueDict&, std::string_view,
                                                                         const std::int32_t&);
template std::int64_t ChatMessageExtensions::ReadOrDefault<std::int64_t>(const engine::ValueDict&, std::string_view,
                                                                         const std::int64_t&);
template std::string ChatMessageExtensions::ReadOrDefault<std::string>(const engine::ValueDict&, std::string_view,
                                                                       const std::string&);

std::shared_ptr<engine::ValueDict> ChatMessageExtensions::ParseReceivedBody(const std::string& text) {
    const auto parsed = engine::Json::TryParse(text);
    // Text that does not parse and JSON that is no object, such as a list, both end up as null
    // here.
    auto body = parsed ? parsed->AsDict() : nullptr;
    if (body == nullptr)
        return nullptr;
    // A copy of its own: the parsed map may be shared with whoever else read the text.
    auto own = std::make_shared<engine::ValueDict>(*body);
    // Find prefers the canonical name to its aliases, so a "SenderId" of 5 left in the body would
    // win over a "from" of 9 set on receipt.
    for (const char* key : kReceiverKeys)
        own->Remove(key);
    return own;
}

} // namespace Zarn::Realtime
