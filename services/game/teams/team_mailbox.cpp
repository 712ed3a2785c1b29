/*
 * Stores team mail in one table and answers a client's request for what it has not yet received.
 * Send adds a single row for the whole team, and AnswerSync copies the matching rows into a reply
 * for the caller, filling in the receiver for him. Constructing a mailbox creates the table, which
 * is why the static AnswerSync builds one before it queries.
 */
#include "services/game/teams/team_mailbox.h"

#include "services/game/teams/team_calls.h"
#include "services/server_context.h"
#include "services/store/server_database.h"

#include "engine/base/value_list.h"
#include "engine/storage/database.h"
#include "engine/storage/statement.h"
#include "game/mail/mail_status.h"

#include <memory>

namespace Zarn::Services {
namespace {

// AUTOINCREMENT keeps the id of a deleted row from being given out again, so ids stay usable as a
// sync position. The index serves the sync query: one team, a range of ids, in id order.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS team_mails (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL,
    sender_id INTEGER NOT NULL,
    sender_name TEXT NOT NULL,
    sender_title INTEGER NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS team_mails_team ON team_mails (team_id, id);
)sql";

} // namespace

TeamMailbox::TeamMailbox(ServerDatabase& db) : _db(db) {
    // Runs for each mailbox made; IF NOT EXISTS lets it repeat without touching stored mail.
    _db.Db().ExecuteScript(kSchema);
}

std::int64_t TeamMailbox::Send(std::int64_t teamId, std::int64_t senderId, const std::string& senderName,
                               std::int32_t senderTitle, const std::string& title, const std::string& content,
                               std::int64_t now) {
    _db.Execute("INSERT INTO team_mails (team_id, sender_id, sender_name, sender_title, title, content, created_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {teamId, senderId, senderName, std::int64_t{senderTitle}, title, content, now});
    // Must directly follow the insert, since a later insert on the connection would replace this
    // id.
    return _db.Db().LastInsertRowId();
}

void TeamMailbox::AnswerSync(GameCall& call, std::int64_t afterId) {
    // Made before the membership test, so a caller outside a team gets an empty list.
    auto mails = std::make_shared<engine::ValueList>();
    TeamStore store = TeamCalls::Store(call);
    if (const auto mine = TeamCalls::FindMine(call, store)) {
        TeamMailbox box(call.Server().Database());
        // With 150 mails waiting, the newest 100 are sent. A mail from the very second of joining
        // still counts.
        engine::Statement rows =
            box._db.Query("SELECT id, sender_id, sender_name, sender_title, title, content, created_at FROM team_mails "
                          "WHERE team_id = ? AND id > ? AND created_at >= ? ORDER BY id DESC LIMIT ?",
                          {mine->team.id, afterId, mine->me.joinedAt, std::int64_t{kSyncLimit}});
        while (rows.Step()) {
            auto mail = std::make_shared<engine::ValueDict>();
            mail->Set("id", rows.ColumnInt64(0));
            mail->Set("SenderId", rows.ColumnInt64(1));
            mail->Set("SenderName", rows.ColumnText(2));
            mail->Set("SenderTitle", rows.ColumnInt64(3));
            mail->Set("Title", rows.ColumnText(4));
            mail->Set("Content", rows.ColumnText(5));
            mail->Set("CreateAt", rows.ColumnInt64(6));
            mail->Set("ReceiverId", call.Player().playerId);
            // The table holds no read state, so each mail goes out as unread.
            mail->Set("ReadStatus", MailStatus::kUnread);
            mails->Add(engine::Value(mail));
        }
    }
    call.Reply().Set("TeamMails", engine::Value(mails));
}

} // namespace Zarn::Services
