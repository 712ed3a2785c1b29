/*
 * Keeps the log of the player's team in memory and in a table of its own, and fills both from the
 * server. SetTeamId must come first, as it sets the id, the join time and the table name that
 * loading and syncing use. SyncLog asks from the highest stored id; the reply is merged into Logs,
 * saved and announced. Team id 0 stands for no team, and loading and syncing do nothing then.
 */
#include "game/teams/log/team_log_handler.h"

#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/mail_handler.h"
#include "game/net/client.h"
#include "game/teams/mail/team_table.h"
#include "game/teams/team_profile.h"

#include <algorithm>

namespace Zarn {

void TeamLogHandler::Construct() {}
void TeamLogHandler::Release() {}

void TeamLogHandler::OnFrame() {
    TeamTable::FollowPlayer(*this);
}

void TeamLogHandler::Follow(std::int32_t teamId, const std::function<std::int64_t()>& joinTime) {
    TeamTable::Follow(*this, teamId, joinTime);
}

// Team 12 with the host value ab gives teamlog_12_ab. Without a team the old name stays.
void TeamLogHandler::UpdateHostNameMd5(const std::string& hostNameMd5) {
    if (_teamId != 0)
        _tableName = kTablePrefix + std::to_string(_teamId) + "_" + hostNameMd5;
}

void TeamLogHandler::SetTeamId(std::int32_t teamId, std::int64_t joinTime) {
    _teamId = teamId;
    _joinTime = joinTime;
    // Comes after the id is set, because the name is built from it.
    UpdateHostNameMd5(MailHandler::HostNameMd5);
}

void TeamLogHandler::Init() {
    if (_teamId == 0)
        return;
    // Built again in case the host value has changed since SetTeamId.
    UpdateHostNameMd5(MailHandler::HostNameMd5);
    Logs = LoadLogs(0, kLoadLimit);
}

std::string TeamLogHandler::CreateTableSql() const {
    return "CREATE TABLE " + MailHandler::Quoted(_tableName) +
           " (\n"
           "id INTEGER NOT NULL,\n"
           "Content TEXT NOT NULL,\n"
           "CreateAt INTEGER NOT NULL,\n"
           "PRIMARY KEY(id AUTOINCREMENT))";
}

void TeamLogHandler::CreateTableIfNotExist() {
    if (_teamId != 0)
        MailTable::Create(_tableName, {CreateTableSql()}, "TeamLogHandler");
}

std::vector<std::shared_ptr<TeamLog>> TeamLogHandler::LoadLogs(std::int32_t page, std::int32_t limit) {
    return TeamTable::LoadSince<TeamLog>(_tableName, _joinTime, page, limit, "TeamLogHandler.LoadLogs");
}

void TeamLogHandler::JoinTeam() {
    // Loads the stored entries first, so that the reply is compared with a filled list.
    Init();
    SyncLog();
}

// Clears only the memory; the table and its name stay.
void TeamLogHandler::LeftTeam() {
    _teamId = 0;
    Logs.clear();
}

void TeamLogHandler::SyncLog() {
    if (_teamId != 0)
        TeamTable::Sync<TeamLogHandler>("TeamLogic:SyncTeamLog",
                                        {engine::Value(GetLocalLogId()), engine::Value(_teamId)},
                                        &TeamLogHandler::UpdateSyncLogResult);
}

std::int64_t TeamLogHandler::GetLocalLogId() {
    if (_teamId == 0)
        return 0;
    // The table must exist before its highest id can be asked for.
    CreateTableIfNotExist();
    return MailHandler::GetLocalMaxMailId(_tableName);
}

bool TeamLogHandler::LogExist(const TeamLog& log) const {
    return std::ranges::any_of(Logs, [&](const auto& held) { return held->id == log.id; });
}

void TeamLogHandler::UpdateSyncLogResult(const JsonRPCResult& reply) {
    const engine::Value* arrived = reply.TryGetValue("TeamLogs");
    if (arrived == nullptr)
        return;
    // A reply that arrives after the team was left is not stored, though listeners are still told.
    if (_teamId != 0) {
        auto fresh = TeamTable::Arrivals<TeamLog>(*arrived, _tableName, _joinTime, Logs, "TeamLogHandler");
        // The arrivals were picked against Logs before this insertion, and go in front to keep the
        // newest first.
        Logs.insert(Logs.begin(), fresh.begin(), fresh.end());
        SaveLogs(fresh);
    }
    Broadcast();
}

void TeamLogHandler::SaveLogs(const std::vector<std::shared_ptr<TeamLog>>& logs) {
    TeamTable::Save(logs, [this] { CreateTableIfNotExist(); }, "TeamLogHandler");
}

void TeamLogHandler::CleanLog() {
    // A DELETE on a missing table would be an error. Logs in memory is left as it is.
    if (SqliteHelperMgr::Helper()->HasTable(_tableName))
        SqliteHelperMgr::Helper()->ExecuteSql("DELETE FROM " + MailHandler::Quoted(_tableName), false);
}

void TeamLogHandler::Broadcast() {
    Messenger<>::Broadcast("MSG_TeamLogUpdate", MessengerMode::DontRequireListener);
}

} // namespace Zarn
