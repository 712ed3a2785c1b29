/*
 * Keeps battle reports in an SQLite table with recent ones in memory, and asks the server for new
 * ones. Init must come first, since it sets the table name that the later queries use and loads
 * the list. A sync sends the highest id recorded locally; the reply's new reports go in front of
 * the list, are saved and then announced. Reading and deleting are announced only when MailTable
 * reports a change.
 */
#include "game/mail/battle_report_handler.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/mail_handler.h"
#include "game/mail/mail_table.h"
#include "game/net/client.h"

namespace Zarn {

void BattleReportHandler::Construct() {}
void BattleReportHandler::Release() {}

void BattleReportHandler::UpdateHostNameMd5(const std::string& hostNameMd5) {
    // Player 42 with host value "ab" gets "battlereport_42_ab". The list in memory is not reloaded
    // here, which is why Init loads it after this call.
    tableName = kTablePrefix + std::to_string(UserProfile::Inst().id()) + "_" + hostNameMd5;
}

void BattleReportHandler::Init() {
    UpdateHostNameMd5(MailHandler::HostNameMd5);
    BattleReports = LoadBattleReport(0, kLoadLimit);
}

std::string BattleReportHandler::CreateTableSql() const {
    // AUTOINCREMENT makes SQLite remember the highest id in sqlite_sequence, which
    // GetLocalReportId relies on. Without it, the starting id for a sync would be lost.
    return "CREATE TABLE " + MailHandler::Quoted(tableName) +
           " (\n"
           "id INTEGER NOT NULL,\n"
           "GameMode INTEGER NOT NULL,\n"
           "GameResult INTEGER NOT NULL,\n"
           "ResultDetail TEXT NOT NULL,\n"
           "CreateAt INTEGER NOT NULL,\n"
           "PlayerId INTEGER NOT NULL,\n"
           "ReadStatus INTEGER NOT NULL,\n"
           "PRIMARY KEY(id AUTOINCREMENT))";
}

void BattleReportHandler::CreateTableIfNotExist() {
    MailTable::Create(tableName, {CreateTableSql()}, "BattleReportHandler");
}

std::vector<std::shared_ptr<BattleReport>> BattleReportHandler::LoadBattleReport(std::int32_t page,
                                                                                 std::int32_t limit) {
    return MailTable::Load<BattleReport>(
        tableName, "", {}, page, limit, [](const BattleReport&) { return true; },
        "BattleReportHandler.LoadBattleReport");
}

void BattleReportHandler::SyncBattleReport() {
    CreateTableIfNotExist();
    AsyncRPCExtensions::OnRequestSuccess(
        Client::Request("MailLogic:SyncBattleReport", {engine::Value(GetLocalReportId())}),
        [](const JsonRPCResult& reply) {
            // The reply may come after the component is gone, so the callback captures no pointer
            // and looks the instance up again.
            if (BattleReportHandler::Exist())
                BattleReportHandler::Inst()->UpdateSyncBattleReportResult(reply);
        });
}

std::int64_t BattleReportHandler::GetLocalReportId() {
    return MailHandler::GetLocalMaxMailId(tableName);
}

std::shared_ptr<BattleReport> BattleReportHandler::Find(std::int64_t id) const {
    return MailTable::Find(BattleReports, id);
}

bool BattleReportHandler::ReportExist(const BattleReport& report) const {
    return Find(report.id) != nullptr;
}

void BattleReportHandler::UpdateSyncBattleReportResult(const JsonRPCResult& reply) {
    const engine::Value* arrived = reply.TryGetValue("BattleReports");
    if (arrived == nullptr || arrived->AsList() == nullptr)
        return;
    auto fresh = MailTable::Arrivals<BattleReport>(
        *arrived, tableName, BattleReports, [](const BattleReport&) { return true; },
        "BattleReportHandler: a report that does not read: ");
    // The list is not cut back to kLoadLimit, so it can pass 50 entries until the next load.
    BattleReports.insert(BattleReports.begin(), fresh.begin(), fresh.end());
    SaveReports(fresh);
    Broadcast();
}

void BattleReportHandler::SaveReports(const std::vector<std::shared_ptr<BattleReport>>& reports) {
    MailTable::Save(reports, [this] { CreateTableIfNotExist(); }, "BattleReportHandler.SaveReports");
}

void BattleReportHandler::Read(const std::shared_ptr<BattleReport>& report) {
    if (report != nullptr && MailTable::MarkRead(tableName, *report))
        Broadcast();
}

void BattleReportHandler::ReadAll() {
    if (MailTable::ReadAll(tableName, BattleReports))
        Broadcast();
}

void BattleReportHandler::DeleteAll() {
    // The ids come from the table and not from the list, so read reports that were never loaded
    // are deleted too.
    if (MailTable::Delete(tableName, MailHandler::GetAllReadIds(tableName), BattleReports))
        Broadcast();
}

std::int32_t BattleReportHandler::MailsCnt() const {
    // Unread rows that are only in the table are not counted.
    return MailTable::CountUnread(BattleReports);
}

void BattleReportHandler::Broadcast() {
    Messenger<>::Broadcast("MSG_BattleReportUpdate", MessengerMode::DontRequireListener);
}

} // namespace Zarn
