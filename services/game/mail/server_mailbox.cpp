/*
 * Stores system mails and battle reports in two SQLite tables and reads them back as structs or as
 * client-ready values. A mail goes in through Send, is listed by Newer or looked up by Find, and
 * its attachment is claimed through MarkReceived, which moves the status on at most once. Reports
 * are only written and listed here. Deliver joins storing a mail with a push to the player's
 * client.
 */
#include "services/game/mail/server_mailbox.h"

#include "services/game/realtime/realtime_client_id.h"
#include "services/server_context.h"
#include "services/store/server_database.h"

#include "engine/base/value_list.h"
#include "engine/storage/database.h"
#include "engine/storage/statement.h"
#include "game/mail/mail_status.h"

#include <memory>

namespace Zarn::Services {
namespace {

// The script can run repeatedly because every statement is conditional on the object not existing.
// AUTOINCREMENT keeps SQLite from handing out the id of a deleted row again, which matters because
// clients ask for rows above the highest id they hold. Both indexes start with player_id and then
// id, matching the filters and the sort of the list queries.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS sys_mails (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    attachment TEXT NOT NULL,
    type INTEGER NOT NULL,
    receive_status INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sys_mails_player ON sys_mails (player_id, id);
CREATE TABLE IF NOT EXISTS battle_reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL,
    game_mode INTEGER NOT NULL,
    game_result INTEGER NOT NULL,
    result_detail TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS battle_reports_player ON battle_reports (player_id, id);
)sql";

// ReadMail reads these columns by position, so a change of order or a new column here must be made
// there too.
constexpr const char* kMailColumns = "id, player_id, title, content, attachment, type, receive_status, created_at";

ServerMailbox::Mail ReadMail(engine::Statement& row) {
    ServerMailbox::Mail mail;
    mail.id = row.ColumnInt64(0);
    mail.playerId = row.ColumnInt64(1);
    mail.title = row.ColumnText(2);
    mail.content = row.ColumnText(3);
    mail.attachment = row.ColumnText(4);
    mail.type = static_cast<std::int32_t>(row.ColumnInt64(5));
    mail.receiveStatus = static_cast<std::int32_t>(row.ColumnInt64(6));
    mail.createdAt = row.ColumnInt64(7);
    return mail;
}

} // namespace

// Runs the schema on each construction, so the tables exist before any method of this object
// touches them.
ServerMailbox::ServerMailbox(ServerDatabase& db) : _db(db) {
    _db.Db().ExecuteScript(kSchema);
}

std::int64_t ServerMailbox::Send(std::int64_t playerId, const std::string& title, const std::string& content,
                                 const std::string& attachment, std::int64_t now) {
    // The status is fixed by whether there is an attachment. MarkReceived accepts only the waiting
    // status, so a mail sent without an attachment can never be claimed.
    const std::int32_t status = attachment.empty() ? MailStatus::kNothingToReceive : MailStatus::kAttachmentWaiting;
    _db.Execute("INSERT INTO sys_mails (player_id, title, content, attachment, type, receive_status, created_at) "
                "VALUES (?, ?, ?, ?, 0, ?, ?)",
                {playerId, title, content, attachment, std::int64_t{status}, now});
    // Refers to the latest insert on the connection, so no other insert may come between.
    return _db.Db().LastInsertRowId();
}

std::vector<ServerMailbox::Mail> ServerMailbox::Newer(std::int64_t playerId, std::int64_t afterId, std::int32_t limit) {
    std::vector<Mail> mails;
    // Sorting downwards before the limit keeps the newest rows when there are too many: with ids 1
    // to 150, afterId 0 and limit 100, the result runs from 150 down to 51.
    engine::Statement rows = _db.Query(std::string("SELECT ") + kMailColumns +
                                           " FROM sys_mails WHERE player_id = ? AND id > ? ORDER BY id DESC LIMIT ?",
                                       {playerId, afterId, std::int64_t{limit}});
    while (rows.Step())
        mails.push_back(ReadMail(rows));
    return mails;
}

std::optional<ServerMailbox::Mail> ServerMailbox::Find(std::int64_t playerId, std::int64_t id) {
    engine::Statement rows = _db.Query(
        std::string("SELECT ") + kMailColumns + " FROM sys_mails WHERE player_id = ? AND id = ?", {playerId, id});
    if (!rows.Step())
        return std::nullopt;
    return ReadMail(rows);
}

// The status test sits inside the UPDATE, so checking and claiming are one statement. The first
// call changes one row and returns true; a repeat matches none and returns false. Callers grant
// the attachment only after true, which keeps it from being paid twice.
bool ServerMailbox::MarkReceived(std::int64_t playerId, std::int64_t id) {
    return _db.Execute(
               "UPDATE sys_mails SET receive_status = ? WHERE player_id = ? AND id = ? AND receive_status = ?",
               {std::int64_t{MailStatus::kReceived}, playerId, id, std::int64_t{MailStatus::kAttachmentWaiting}}) == 1;
}

std::int64_t ServerMailbox::WriteReport(std::int64_t playerId, std::int32_t gameMode, std::int32_t gameResult,
                                        const std::string& detail, std::int64_t now) {
    _db.Execute("INSERT INTO battle_reports (player_id, game_mode, game_result, result_detail, created_at) "
                "VALUES (?, ?, ?, ?, ?)",
                {playerId, std::int64_t{gameMode}, std::int64_t{gameResult}, detail, now});
    return _db.Db().LastInsertRowId();
}

engine::ValueList ServerMailbox::NewerReports(std::int64_t playerId, std::int64_t afterId, std::int32_t limit) {
    engine::ValueList reports;
    // player_id is not selected, as the filter already fixes it; "PlayerId" below is filled from
    // the argument.
    engine::Statement rows =
        _db.Query("SELECT id, game_mode, game_result, result_detail, created_at FROM battle_reports "
                  "WHERE player_id = ? AND id > ? ORDER BY id DESC LIMIT ?",
                  {playerId, afterId, std::int64_t{limit}});
    while (rows.Step()) {
        auto report = std::make_shared<engine::ValueDict>();
        report->Set("id", rows.ColumnInt64(0));
        report->Set("GameMode", static_cast<std::int32_t>(rows.ColumnInt64(1)));
        report->Set("GameResult", static_cast<std::int32_t>(rows.ColumnInt64(2)));
        report->Set("ResultDetail", rows.ColumnText(3));
        report->Set("CreateAt", rows.ColumnInt64(4));
        // The table has no column for a read state, so each report goes out as unread.
        report->Set("ReadStatus", MailStatus::kUnread);
        report->Set("PlayerId", playerId);
        reports.Add(engine::Value(report));
    }
    return reports;
}

engine::Value ServerMailbox::ToValue(const Mail& mail) {
    auto dict = std::make_shared<engine::ValueDict>();
    dict->Set("id", mail.id);
    dict->Set("Title", mail.title);
    dict->Set("Content", mail.content);
    dict->Set("CreateAt", mail.createdAt);
    dict->Set("ReceiverId", mail.playerId);
    dict->Set("SenderId", 0);
    dict->Set("ReadStatus", MailStatus::kUnread);
    dict->Set("Attachment", mail.attachment);
    dict->Set("Type", mail.type);
    dict->Set("ReceiveStatus", mail.receiveStatus);
    return engine::Value(dict);
}

std::int64_t ServerMailbox::Deliver(ServerContext& server, const PlayerRecord& player, const std::string& title,
                                    const std::string& content, const std::string& attachment) {
    // The mail is stored before the push, so a client that fetches at once on "SyncSysMail" finds
    // it. The id is returned whatever becomes of the push.
    const std::int64_t id =
        ServerMailbox(server.Database()).Send(player.playerId, title, content, attachment, server.Clock().NowSeconds());
    engine::ValueDict push;
    push.Set("cmd", "SyncSysMail");
    server.PushToClient(RealtimeClientId::Of(player), std::move(push));
    return id;
}

} // namespace Zarn::Services
