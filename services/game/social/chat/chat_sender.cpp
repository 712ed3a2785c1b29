/*
 * Replaces what a chat body says about its sender with facts the server supplies. Stamped parses
 * the body, drops each key in kSenderKeys, writes the short-named facts and serializes the result;
 * other keys pass through.
 */
#include "services/game/social/chat/chat_sender.h"

#include "services/game/game_call.h"
#include "services/game/social/profile/public_facts.h"

#include "engine/base/json.h"

#include <memory>

namespace Zarn::Services {
namespace {

// Every name under which a receiver reads a fact of the sender, the receiver's own name first.
constexpr const char* kSenderKeys[] = {
    "SenderId", "_sendId",        "_senderId", "_sid", "SenderAlias",      "_alias",      "_sendAlias",
    "_sn",      "SenderAvatar",   "_avatar",   "_sa",  "SenderTeamId",     "_teamId",     "_sendTeamId",
    "_tid",     "SenderTeamName", "_teamName", "_tn",  "SenderTeamAvatar", "_teamAvatar", "_ta",
    "IsVip",    "_isvip",         "_isVip",    "_vip", "TeamTitle",        "_teamTitle",  "_tt",
    "SMT",      "_smt",
};

} // namespace

std::string ChatSender::Stamped(const std::string& body, const PublicFacts& sender) {
    const auto parsed = engine::Json::TryParse(body);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    // Text that doesn't parse and JSON that isn't an object both arrive here as null.
    if (dict == nullptr)
        Fail(GameCode::kDataError, "the chat body is not a JSON object");
    engine::ValueDict stamped = *dict;
    // Removal comes before the writes, since several names carry one fact: a leftover "_alias"
    // could contradict the new "_sn".
    for (const char* key : kSenderKeys)
        stamped.Remove(key);
    stamped.Set("_sn", sender.alias);
    stamped.Set("_sa", sender.avatar);
    stamped.Set("_vip", sender.vip);
    stamped.Set("_smt", sender.seasonPrivilege);
    // Without a team the team keys stay absent, so a posted "_tn" vanishes and isn't replaced.
    if (sender.teamId != 0) {
        stamped.Set("_tid", sender.teamId);
        stamped.Set("_tn", sender.teamName);
        stamped.Set("_ta", sender.teamAvatar);
        stamped.Set("_tt", sender.teamTitle);
    }
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(stamped))));
}

} // namespace Zarn::Services
