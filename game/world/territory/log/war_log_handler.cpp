/*
 * Moves war log entries between the server, a database table and the list in memory, with
 * MailTable and MailHandler doing the shared table work. A sync makes sure the table exists, reads
 * its highest id and sends that with the week's Monday. The reply's new entries go into memory
 * first and into the table second, and a message then tells listeners to look again.
 */
#include "game/world/territory/log/war_log_handler.h"

#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/mail/mail_handler.h"
#include "game/mail/mail_table.h"
#include "game/net/client.h"

#include <algorithm>

namespace Zarn {

void WarLogHandler::Init() {
    // The name must be set first, since LoadLogs reads whichever table _tableName names at that
    // moment.
    UpdateHostNameMd5(MailHandler::HostNameMd5);
    Logs = LoadLogs(0, kLoadLimit);
    _loaded = true;
}

void WarLogHandler::UpdateHostNameMd5(const std::string& hostNameMd5) {
    _tableName = kTablePrefix + hostNameMd5;
}

// AUTOINCREMENT makes SQLite remember the highest id even after its row is deleted, so an emptied
// table does not start counting from the beginning again.
std::string WarLogHandler::CreateTableSql() const {
    return "CREATE TABLE " + MailHandler::Quoted(_tableName) +
           " (\n"
           "id INTEGER NOT NULL,\n"
           "Content TEXT NOT NULL,\n"
           "CreateAt INTEGER NOT NULL,\n"
           "PRIMARY KEY(id AUTOINCREMENT))";
}

void WarLogHandler::CreateTableIfNotExist() {
    MailTable::Create(_tableName, {CreateTableSql()}, "WarLogHandler");
}

std::vector<std::shared_ptr<WarLog>> WarLogHandler::LoadLogs(std::int32_t page, std::int32_t limit) {
    return MailTable::Load<WarLog>(
        _tableName, "", {}, page, limit, [](const WarLog&) { return true; }, "WarLogHandler.LoadLogs");
}

void WarLogHandler::SyncLog() {
    std::int64_t localId = 0;
    try {
        localId = GetLocalLogId();
    } catch (const std::exception&) {
        // The table could not be made: logged with its statement, and nothing is asked.
        return;
    }
    const double now = TimeManager::InstAC()->ServerTimestamp();
    const auto monday = static_cast<std::int32_t>(
        TimeUtil::GetMondayTimestamp(now, static_cast<double>(TimeManager::ServerTimezoneOffsetSeconds())));
    AsyncRPCExtensions::OnRequestSuccess(
        Client::Request("TerritoryLogic:SyncWarLog", {engine::Value(localId), engine::Value(monday)}),
        [](const JsonRPCResult& reply) {
            // The reply may arrive after the handler is gone, so the callback holds no pointer and
            // looks the instance up anew.
            if (Exist())
                Inst()->UpdateSyncLogResult(reply);
        });
}

std::int64_t WarLogHandler::GetLocalLogId() {
    CreateTableIfNotExist();
    return MailHandler::GetLocalMaxMailId(_tableName);
}

bool WarLogHandler::LogExist(const WarLog& log) const {
    return std::ranges::any_of(Logs, [&](const auto& held) { return held->id == log.id; });
}

void WarLogHandler::UpdateSyncLogResult(const JsonRPCResult& reply) {
    if (const engine::Value* arrived = reply.TryGetValue("WarLogs")) {
        auto fresh = MailTable::Arrivals<WarLog>(
            *arrived, _tableName, Logs, [](const WarLog&) { return true; },
            "WarLogHandler: an entry that does not read: ");
        // Before Init the arrivals go to the table alone, and Init picks them up from there.
        if (_loaded)
            Logs.insert(Logs.begin(), fresh.begin(), fresh.end());
        SaveLogs(fresh);
    }
    Broadcast();
}

void WarLogHandler::SaveLogs(const std::vector<std::shared_ptr<WarLog>>& logs) {
    MailTable::Save(logs, [this] { CreateTableIfNotExist(); }, "WarLogHandler.SaveLogs");
}

// Only the table is emptied: Logs keeps its entries and no message goes out.
void WarLogHandler::CleanLog() {
    SqliteHelperMgr::Helper()->ExecuteSql("DELETE FROM " + MailHandler::Quoted(_tableName), false);
}

void WarLogHandler::Broadcast() {
    Messenger<>::Broadcast(kUpdateMessage, MessengerMode::DontRequireListener);
}

} // namespace Zarn
