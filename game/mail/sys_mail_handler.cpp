/*
 * Keeps the player's system mail in a local table and in a shorter list in memory, and brings both
 * in line with the server. Init names the table and fills the list; the other methods rely on that
 * name. A synchronisation sends the highest local id and the ids still waiting, and its reply
 * brings statuses, deletions and new mails. Claiming changes local state only when the server has
 * answered. Rows are shared pointers, so whoever holds one sees status changes without loading
 * again.
 */
#include "game/mail/sys_mail_handler.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"
#include "game/core/base/messenger.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/mail_handler.h"
#include "game/mail/mail_table.h"
#include "game/net/client.h"

#include <algorithm>

namespace Zarn {

namespace {

// Looks at the content only, not the title. Loading and merging both filter with it, so a stored
// row that matches stays out of memory too.
bool Hidden(const SysMail& mail) {
    return mail.Content.find(SysMailHandler::kHiddenText) != std::string::npos;
}

// A missing key and a value that is no number both read as 0, so callers cannot tell either from a
// real 0.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

} // namespace

void SysMailHandler::Construct() {}
void SysMailHandler::Release() {}

// Player 42 with host value "ab" gets "mailsys_42_ab", so players and hosts never share a box.
// Rows already in memory are not reloaded here; Init does that.
void SysMailHandler::UpdateHostNameMd5(const std::string& hostNameMd5) {
    tableName = kTablePrefix + std::to_string(UserProfile::Inst().id()) + "_" + hostNameMd5;
}

void SysMailHandler::Init() {
    UpdateHostNameMd5(MailHandler::HostNameMd5);
    Mails = LoadMails(0, kLoadLimit);
}

// The id is the server's and is inserted with the row, so AUTOINCREMENT does not choose it.
// Attachment is the one column that may be null.
std::string SysMailHandler::CreateTableSql() const {
    return "CREATE TABLE " + MailHandler::Quoted(tableName) +
           " (\n"
           "id INTEGER NOT NULL,\n"
           "Title TEXT NOT NULL,\n"
           "Content TEXT NOT NULL,\n"
           "CreateAt INTEGER NOT NULL,\n"
           "ReceiverId INTEGER NOT NULL,\n"
           "Attachment TEXT,\n"
           "Type INTEGER NOT NULL,\n"
           "SenderId INTEGER NOT NULL,\n"
           "ReceiveStatus INTEGER NOT NULL,\n"
           "ReadStatus INTEGER NOT NULL,\n"
           "PRIMARY KEY(id AUTOINCREMENT))";
}

void SysMailHandler::CheckTable() {
    MailTable::Create(tableName, {CreateTableSql()}, "SysMailHandler");
}

// Pages count from 0: page 2 with a limit of 50 skips 100 rows. Hidden mails are dropped after the
// limit is applied, so a page can come back short while older rows remain.
std::vector<std::shared_ptr<SysMail>> SysMailHandler::LoadMails(std::int32_t page, std::int32_t limit) {
    return MailTable::Load<SysMail>(
        tableName, "", {}, page, limit, [](const SysMail& mail) { return !Hidden(mail); }, "SysMailHandler.LoadMails");
}

void SysMailHandler::SyncMail() {
    const std::int64_t maxId = GetLocalMailId();
    const std::string unreceived = GetLocalUnStatus();
    AsyncRPCExtensions::OnRequestSuccess(
        Client::Request("MailLogic:SyncSysMail",
                        {engine::Value(GameConfig::Version()), engine::Value(GameConfig::PlatformName()),
                         engine::Value(GameConfig::ChannelId()), engine::Value(maxId), engine::Value(unreceived)}),
        [](const JsonRPCResult& reply) {
            // The reply comes later, when the handler may be gone, so it is looked up again
            // instead of being captured.
            if (SysMailHandler::Exist())
                SysMailHandler::Inst()->UpdateSyncMailResult(reply);
        });
}

std::int64_t SysMailHandler::GetLocalMailId() {
    return MailHandler::GetLocalMaxMailId(tableName);
}

std::string SysMailHandler::GetLocalUnStatus() {
    // The query below needs the table, which a new player does not have yet. The 1 in it is
    // MailStatus::kAttachmentWaiting.
    CheckTable();
    return MailHandler::JoinList(
        MailHandler::SelectIds("SELECT id FROM " + MailHandler::Quoted(tableName) + " WHERE ReceiveStatus = 1", {}),
        ",");
}

std::shared_ptr<SysMail> SysMailHandler::Find(std::int64_t id) const {
    return MailTable::Find(Mails, id);
}

bool SysMailHandler::MailExist(const SysMail& mail) const {
    return Find(mail.id) != nullptr;
}

void SysMailHandler::UpdateSyncMailResult(const JsonRPCResult& reply) {
    if (const engine::Value* statuses = reply.TryGetValue("SysMailStatus")) {
        if (const auto list = statuses->AsList()) {
            // The table takes the statuses first, then memory. Mails older than the loaded ones
            // are not found in the loop below and change in the table only.
            UpdateStatus(*list);
            for (const engine::Value& entry : *list) {
                const auto dict = entry.AsDict();
                if (dict == nullptr)
                    continue;
                if (const auto mail = Find(IntOf(*dict, "id")))
                    mail->ReceiveStatus = IntOf(*dict, "ReceiveStatus");
            }
        }
        const engine::Value* deleted = reply.TryGetValue("SysMailDelete");
        if (const auto list = deleted != nullptr ? deleted->AsList() : nullptr) {
            for (const engine::Value& entry : *list) {
                // Going through text accepts an id sent as a number or as a string; anything else
                // is skipped.
                const auto id = engine::NumberParse::TryParseInt64(entry.ToString());
                if (!id)
                    continue;
                for (const auto& mail : Mails) {
                    if (mail->id != *id)
                        continue;
                    try {
                        SqliteHelperMgr::Helper()->Delete(*mail, false);
                    } catch (const std::exception& error) {
                        engine::Log::Error(std::string("SysMailHandler: ") + error.what());
                    }
                }
                // Erasing waits until the loop over Mails has ended, because it would invalidate
                // that loop's iterators.
                std::erase_if(Mails, [&](const auto& mail) { return mail->id == *id; });
            }
        }
    }
    const engine::Value* arrived = reply.TryGetValue("SysMails");
    if (arrived == nullptr || arrived->AsList() == nullptr)
        return;
    // Must run before the insert, since it compares the arrivals with what Mails already holds. An
    // empty list passes through, saves nothing and still broadcasts.
    auto fresh = MailTable::Arrivals<SysMail>(
        *arrived, tableName, Mails, [](const SysMail& mail) { return !Hidden(mail); },
        "SysMailHandler: a mail that does not read: ");
    // In reply order, in front of what is held.
    Mails.insert(Mails.begin(), fresh.begin(), fresh.end());
    SaveMails(fresh);
    Broadcast();
}

// All statuses go into one transaction, so an error part way commits none of them; it is logged
// and not passed on. SQL parameters cannot stand for a table name, so that is quoted into the text
// while the values are bound.
void SysMailHandler::UpdateStatus(const engine::ValueList& statuses) {
    const auto helper = SqliteHelperMgr::Helper();
    try {
        CheckTable();
        auto transaction = helper->BeginTransaction();
        for (const engine::Value& entry : statuses) {
            const auto dict = entry.AsDict();
            if (dict == nullptr)
                continue;
            helper->ExecuteSql(
                "UPDATE " + MailHandler::Quoted(tableName) + " SET ReceiveStatus = @ReceiveStatus WHERE id = @id", true,
                {{"@ReceiveStatus", engine::SqlValue(std::int64_t{IntOf(*dict, "ReceiveStatus")})},
                 {"@id", engine::SqlValue(std::int64_t{IntOf(*dict, "id")})}});
        }
        transaction->Commit();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("SysMailHandler.UpdateStatus: ") + error.what());
    }
}

void SysMailHandler::SaveMails(const std::vector<std::shared_ptr<SysMail>>& mails) {
    MailTable::Save(mails, [this] { CheckTable(); }, "SysMailHandler.SaveMails");
}

void SysMailHandler::Receive(std::shared_ptr<SysMail> mail, SuccessAction onSuccess) {
    if (mail == nullptr)
        return;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("MailLogic:ReceiveSysMailReward", {engine::Value(mail->id)}),
        [mail, onSuccess](const JsonRPCResult& reply) {
            const engine::Value* mailId = reply.TryGetValue("MailId");
            const auto id = mailId != nullptr ? mailId->TryToInt64() : std::nullopt;
            if (!id)
                return;
            // The row in memory follows only if the table changed and the reply names this very
            // mail. The table name comes from the mail, so this works without the handler.
            if (MailHandler::SetReceive(mail->TableName(), *id) > 0 && mail->id == *id) {
                mail->ReceiveStatus = MailStatus::kReceived;
                mail->ReadStatus = MailStatus::kRead;
            }
            if (onSuccess.IsSet())
                onSuccess();
            if (SysMailHandler::Exist())
                SysMailHandler::Inst()->Broadcast();
        });
}

void SysMailHandler::ReceiveAll() {
    if (!SqliteHelperMgr::Helper()->HasTable(tableName))
        return;
    // The ids come from the table and not from Mails, so attachments older than the loaded rows
    // are claimed too.
    std::vector<std::int64_t> ids = MailHandler::SelectIds("SELECT id FROM " + MailHandler::Quoted(tableName) +
                                                               " WHERE ReceiveStatus = @ReceiveStatus",
                                                           {MailHandler::UnReceiveParameter});
    if (ids.empty())
        return;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("MailLogic:ReceiveAllSysMailReward", {engine::Value(MailHandler::JoinList(ids, ","))}),
        [ids, table = tableName](const JsonRPCResult& reply) mutable {
            // The refused ids are dealt with before anything is marked, because the loop marks
            // whatever ids then holds as received. The captured table name lets the table be
            // updated even when the handler is gone.
            MailHandler::ProcessFaildIds(ids, reply.TryGetValue("FailedIds"));
            const bool held = SysMailHandler::Exist();
            for (const std::int64_t id : ids) {
                if (held) {
                    if (const auto mail = SysMailHandler::Inst()->Find(id)) {
                        mail->ReadStatus = MailStatus::kRead;
                        mail->ReceiveStatus = MailStatus::kReceived;
                    }
                }
                MailHandler::SetReceive(table, id);
            }
            if (held)
                SysMailHandler::Inst()->Broadcast();
        });
}

void SysMailHandler::Read(const std::shared_ptr<SysMail>& mail) {
    if (mail == nullptr)
        return;
    MailTable::MarkRead(tableName, *mail);
    Broadcast();
}

void SysMailHandler::ReadAll() {
    if (MailTable::ReadAll(tableName, Mails))
        Broadcast();
}

void SysMailHandler::DeleteAll() {
    if (!SqliteHelperMgr::Helper()->HasTable(tableName))
        return;
    // A received mail goes whether read or not; one without an attachment goes only once read. A
    // waiting attachment keeps its mail, even a read one.
    const std::vector<std::int64_t> ids = MailHandler::SelectIds(
        "SELECT id FROM " + MailHandler::Quoted(tableName) +
            " WHERE ReceiveStatus = @ReceiveStatus1 OR (ReadStatus = @ReadStatus AND ReceiveStatus = @ReceiveStatus2)",
        {{"@ReceiveStatus1", engine::SqlValue(std::int64_t{MailStatus::kReceived})},
         MailHandler::ReadParameter,
         {"@ReceiveStatus2", engine::SqlValue(std::int64_t{MailStatus::kNothingToReceive})}});
    if (MailTable::Delete(tableName, ids, Mails))
        Broadcast();
}

// A mail that is both unread and waiting counts once: unread and waiting, read and waiting, read
// and received give 2. Only the rows in memory are counted.
std::int32_t SysMailHandler::MailsCnt() const {
    return static_cast<std::int32_t>(std::ranges::count_if(Mails, [](const auto& mail) {
        return mail->ReadStatus == MailStatus::kUnread || mail->ReceiveStatus == MailStatus::kAttachmentWaiting;
    }));
}

void SysMailHandler::Broadcast() {
    Messenger<>::Broadcast("MSG_SysMailUpdate", MessengerMode::DontRequireListener);
}

} // namespace Zarn
