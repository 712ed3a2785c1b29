#include "game/mail/battle_report_handler.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"
#include "game/core/base/messenger.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/mail_handler.h"
#include "game/net/client.h"

#include <algorithm>

namespace Zarn {

void BattleReportHandler::Construct() {}
void BattleReportHandler::Release() {}

void BattleReportHandler::UpdateHostNameMd5(const std::string& hostNameMd5) {
    tableName = kTablePrefix + std::to_string(UserProfile::Inst().id()) + "_" + hostNameMd5;
}

void BattleReportHandler::Init() {
    UpdateHostNameMd5(MailHandler::HostNameMd5);
    BattleReports = LoadBattleReport(0, kLoadLimit);
}

std::string BattleReportHandler::CreateTableSql() const {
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
    const auto helper = SqliteHelperMgr::Helper();
    if (helper->HasTable(tableName))
        return;
    const std::string sql = CreateTableSql();
    try {
        helper->ExecuteSql(sql, true);
    } catch (const std::exception& error) {
        engine::Log::Error("BattleReportHandler: " + sql);
        engine::Log::Error(error.what());
        throw;
    }
}

std::vector<std::shared_ptr<BattleReport>> BattleReportHandler::LoadBattleReport(std::int32_t page,
                                                                                 std::int32_t limit) {
    std::vector<std::shared_ptr<BattleReport>> reports;
    const auto helper = SqliteHelperMgr::Helper();
    if (!helper->HasTable(tableName))
        return reports;
    SqliteDataReader reader = helper->ExecuteQuery(
        "SELECT * FROM " + MailHandler::Quoted(tableName) + " ORDER BY CreateAt DESC LIMIT @skip, @limit",
        {{"@skip", engine::SqlValue(std::int64_t{page} * limit)}, {"@limit", engine::SqlValue(std::int64_t{limit})}});
    try {
        while (reader.Read()) {
            auto report = std::make_shared<BattleReport>(tableName);
            report->Import(reader);
            reports.push_back(std::move(report));
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("BattleReportHandler.LoadBattleReport: ") + error.what());
    }
    reader.Close();
    return reports;
}

void BattleReportHandler::SyncBattleReport() {
    CreateTableIfNotExist();
    AsyncRPCExtensions::OnRequestSuccess(
        Client::Request("MailLogic:SyncBattleReport", {engine::Value(GetLocalReportId())}),
        [](const JsonRPCResult& reply) {
            if (BattleReportHandler::Exist())
                BattleReportHandler::Inst()->UpdateSyncBattleReportResult(reply);
        });
}

std::int64_t BattleReportHandler::GetLocalReportId() {
    return MailHandler::GetLocalMaxMailId(tableName);
}

std::shared_ptr<BattleReport> BattleReportHandler::Find(std::int64_t id) const {
    const auto found = std::ranges::find_if(BattleReports, [id](const auto& report) { return report->id == id; });
    return found != BattleReports.end() ? *found : nullptr;
}

bool BattleReportHandler::ReportExist(const BattleReport& report) const {
    return Find(report.id) != nullptr;
}

void BattleReportHandler::UpdateSyncBattleReportResult(const JsonRPCResult& reply) {
    const engine::Value* arrived = reply.TryGetValue("BattleReports");
    const auto list = arrived != nullptr ? arrived->AsList() : nullptr;
    if (list == nullptr)
        return;
    std::vector<std::shared_ptr<BattleReport>> fresh;
    for (const engine::Value& entry : *list) {
        const auto dict = entry.AsDict();
        if (dict == nullptr)
            continue;
        auto report = std::make_shared<BattleReport>(tableName);
        try {
            report->Import(*dict);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("BattleReportHandler: a report that does not read: ") + error.what());
            continue;
        }
        const bool repeated = ReportExist(*report) ||
                              std::ranges::any_of(fresh, [&](const auto& other) { return other->id == report->id; });
        if (!repeated)
            fresh.push_back(std::move(report));
    }
    BattleReports.insert(BattleReports.begin(), fresh.begin(), fresh.end());
    SaveReports(fresh);
    Broadcast();
}

void BattleReportHandler::SaveReports(const std::vector<std::shared_ptr<BattleReport>>& reports) {
    if (reports.empty())
        return;
    const auto helper = SqliteHelperMgr::Helper();
    try {
        CreateTableIfNotExist();
        auto transaction = helper->BeginTransaction();
        for (const auto& report : reports)
            helper->Insert(*report, true);
        transaction->Commit();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("BattleReportHandler.SaveReports: ") + error.what());
    }
}

void BattleReportHandler::Read(const std::shared_ptr<BattleReport>& report) {
    if (report == nullptr || MailHandler::SetRead(tableName, report->id) == 0)
        return;
    report->ReadStatus = MailStatus::kRead;
    Broadcast();
}

void BattleReportHandler::ReadAll() {
    const std::vector<std::int64_t> ids = MailHandler::GetAllUnReadIds(tableName);
    if (ids.empty())
        return;
    for (const std::int64_t id : ids) {
        if (const auto report = Find(id))
            report->ReadStatus = MailStatus::kRead;
        MailHandler::SetRead(tableName, id);
    }
    Broadcast();
}

void BattleReportHandler::DeleteAll() {
    const std::vector<std::int64_t> ids = MailHandler::GetAllReadIds(tableName);
    if (ids.empty())
        return;
    std::erase_if(BattleReports, [&](const auto& report) { return std::ranges::find(ids, report->id) != ids.end(); });
    for (const std::int64_t id : ids)
        MailHandler::Delete(tableName, id);
    Broadcast();
}

std::int32_t BattleReportHandler::MailsCnt() const {
    return static_cast<std::int32_t>(std::ranges::count_if(
        BattleReports, [](const auto& report) { return report->ReadStatus == MailStatus::kUnread; }));
}

void BattleReportHandler::Broadcast() {
    Messenger<>::Broadcast("MSG_BattleReportUpdate", MessengerMode::DontRequireListener);
}

} // namespace Zarn
