#pragma once

#include "game/core/base/component_singleton.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/log/team_log.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The log of the player's team: the table "teamlog_" + team id + "_" + host value in
/// "database.db", which every account of the device shares, each reading it from his own join
/// time; the newest 50 entries since the join in memory (newest first, arrivals in front), and
/// the server's synchronisation from the table's highest id when a team is joined and when the
/// log page opens. It follows the membership as the team mail does. Every change goes out as
/// "MSG_TeamLogUpdate".
class TeamLogHandler : public ComponentSingleton<TeamLogHandler> {
public:
    static constexpr const char* kTablePrefix = "teamlog_";
    static constexpr std::int32_t kLoadLimit = 50;

    std::vector<std::shared_ptr<TeamLog>> Logs;

    std::int32_t TeamId() const { return _teamId; }
    std::int64_t JoinTime() const { return _joinTime; }
    const std::string& TableName() const { return _tableName; }

    void UpdateHostNameMd5(const std::string& hostNameMd5);
    void SetTeamId(std::int32_t teamId, std::int64_t joinTime);
    void Init();
    std::vector<std::shared_ptr<TeamLog>> LoadLogs(std::int32_t page, std::int32_t limit);
    void JoinTeam();
    void LeftTeam();
    /// "TeamLogic:SyncTeamLog" from the table's highest id; nothing outside a team.
    void SyncLog();
    std::int64_t GetLocalLogId();
    void CreateTableIfNotExist();
    /// Takes the reply's "TeamLogs", when the reply has the key.
    void UpdateSyncLogResult(const JsonRPCResult& reply);
    bool LogExist(const TeamLog& log) const;
    void SaveLogs(const std::vector<std::shared_ptr<TeamLog>>& logs);
    /// Empties the table.
    void CleanLog();
    void Broadcast();

    /// One frame's step of following the membership (see `TeamMailHandler::Follow`).
    void Follow(std::int32_t teamId, const std::function<std::int64_t()>& joinTime);

    std::string CreateTableSql() const;

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    std::int32_t _teamId = 0;
    std::int64_t _joinTime = 0;
    std::string _tableName;
};

} // namespace Zarn
