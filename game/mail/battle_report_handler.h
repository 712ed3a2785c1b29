#pragma once

#include "game/core/base/component_singleton.h"
#include "game/mail/battle_report.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The reports of the player's online battles: the table "battlereport_" + player id + "_" + host
/// value in "database.db", the newest 50 in memory (newest first, arrivals in front), fetched from
/// the server once each time the hangar starts. Every change goes out as "MSG_BattleReportUpdate".
class BattleReportHandler : public ComponentSingleton<BattleReportHandler> {
public:
    static constexpr const char* kTablePrefix = "battlereport_";
    static constexpr std::int32_t kLoadLimit = 50;

    std::string tableName;
    std::vector<std::shared_ptr<BattleReport>> BattleReports;

    void UpdateHostNameMd5(const std::string& hostNameMd5);
    void Init();
    std::vector<std::shared_ptr<BattleReport>> LoadBattleReport(std::int32_t page, std::int32_t limit);
    /// "MailLogic:SyncBattleReport" from the highest id the table ever held.
    void SyncBattleReport();
    void CreateTableIfNotExist();
    std::int64_t GetLocalReportId();
    void UpdateSyncBattleReportResult(const JsonRPCResult& reply);
    bool ReportExist(const BattleReport& report) const;
    void SaveReports(const std::vector<std::shared_ptr<BattleReport>>& reports);
    void Read(const std::shared_ptr<BattleReport>& report);
    void ReadAll();
    /// Deletes the read reports.
    void DeleteAll();
    /// The unread reports: the count on the report dots.
    std::int32_t MailsCnt() const;
    void Broadcast();

    std::string CreateTableSql() const;

protected:
    void Construct() override;
    void Release() override;

private:
    std::shared_ptr<BattleReport> Find(std::int64_t id) const;
};

} // namespace Zarn
