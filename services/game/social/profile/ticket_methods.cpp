// "OALogic:SendTicket" [category, description, e-mail]: a support ticket from the profile's
// customer-service tab, kept for the support staff. The same description twice from one pilot is
// refused, so a double tap files one ticket. The log names the call only, never the address.
#include "services/core/player_text.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/server_context.h"

#include "engine/base/utf16.h"
#include "game/core/data/regex_pools.h"
#include "game/net/rpc_code.h"

#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kRepeatedTicket = TicketCode::Repeated;
constexpr std::int32_t kTicketInvalid = TicketCode::Invalid;
/// What the tab lets a player type.
constexpr std::size_t kDetailLimit = 2000;
constexpr std::size_t kShortFieldLimit = 254;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS support_tickets (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL,
    category TEXT NOT NULL,
    detail TEXT NOT NULL,
    email TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
)sql";

void SendTicket(GameCall& call) {
    const std::string& category = call.TextArg(0);
    const std::string& detail = call.TextArg(1);
    const std::string& email = call.TextArg(2);
    if (!PlayerText::IsName(category) || !PlayerText::IsText(detail, PlayerText::Lines::Many) ||
        !PlayerText::ShowsSomething(detail) || engine::Utf16::Length(detail) > kDetailLimit ||
        engine::Utf16::Length(category) > kShortFieldLimit || email.size() > kShortFieldLimit ||
        !RegexPools::EmailRegex.IsMatch(email))
        Fail(kTicketInvalid, "SendTicket: an empty or malformed field");
    const std::int64_t playerId = call.Player().playerId;
    ServerDatabase& db = call.Server().Database();
    db.Db().ExecuteScript(kSchema);
    if (db.Query("SELECT id FROM support_tickets WHERE player_id = ? AND detail = ?", {playerId, detail}).Step())
        Fail(kRepeatedTicket, "SendTicket: the same ticket was sent before");
    db.Execute("INSERT INTO support_tickets (player_id, category, detail, email, created_at) VALUES (?, ?, ?, ?, ?)",
               {playerId, category, detail, email, call.Server().Clock().NowSeconds()});
}

const GameMethod kSendTicket("OALogic:SendTicket", &SendTicket);

} // namespace
} // namespace Zarn::Services
