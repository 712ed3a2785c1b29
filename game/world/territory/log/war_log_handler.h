#pragma once

#include "game/core/base/component_singleton.h"
#include "game/net/json_rpc_result.h"
#include "game/world/territory/log/war_log.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The territory war log of the player's game server: the table "warlog_" + host value in
/// "database.db", the newest 50 entries in memory (newest first, arrivals in front), and the
/// server's synchronisation from the table's highest id each time the log page opens. The host
/// value comes from the server, so every statement writes the table's name as a quoted
/// identifier, and compares it as a bound value. Each sync ends with "MSG_WarLogUpdate".
class WarLogHandler : public ComponentSingleton<WarLogHandler> {
public:
    static constexpr const char* kTablePrefix = "warlog_";
    static constexpr std::int32_t kLoadLimit = 50;
    static constexpr const char* kUpdateMessage = "MSG_WarLogUpdate";

    /// The entries in memory, newest first; none are held, and none are kept, before `Init`.
    std::vector<std::shared_ptr<WarLog>> Logs;

    bool Loaded() const { return _loaded; }

    const std::string& TableName() const { return _tableName; }

    /// The table of the mail box owner's host value, and its newest entries.
    void Init();
    void UpdateHostNameMd5(const std::string& hostNameMd5);
    std::vector<std::shared_ptr<WarLog>> LoadLogs(std::int32_t page, std::int32_t limit);
    /// "TerritoryLogic:SyncWarLog" from the table's highest id and this week's Monday.
    void SyncLog();
    /// The highest id the table has ever held, 0 for a new table; makes the table when missing.
    std::int64_t GetLocalLogId();
    /// Takes the entries of the reply's "WarLogs" it does not hold yet; broadcasts in any case.
    void UpdateSyncLogResult(const JsonRPCResult& reply);
    bool LogExist(const WarLog& log) const;
    /// Stores the entries in one transaction; a failure is logged and stores none of them.
    void SaveLogs(const std::vector<std::shared_ptr<WarLog>>& logs);
    void CreateTableIfNotExist();
    /// Empties the table.
    void CleanLog();
    void Broadcast();

    std::string CreateTableSql() const;

protected:
    void Construct() override {}
    void Release() override {}

private:
    std::string _tableName = kTablePrefix;
    bool _loaded = false;
};

} // namespace Zarn
