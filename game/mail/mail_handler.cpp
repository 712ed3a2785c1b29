/*
 * Creates the mail boxes on one game object, syncs system and team mail with the server at
 * intervals, and supplies SQLite helpers that work on whichever table they are given. Construct
 * passes the host value to the boxes, then the team to the two team boxes, and only then calls
 * Init on each. OnFrame starts a sync once the interval has passed, and the reply is handed to the
 * system and team boxes, which are looked up again when it arrives.
 */
#include "game/mail/mail_handler.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/battle_report_handler.h"
#include "game/mail/sys_mail_handler.h"
#include "game/net/client.h"
#include "game/teams/log/team_log_handler.h"
#include "game/teams/mail/team_mail_handler.h"
#include "game/teams/team_profile.h"
#include "game/world/territory/log/war_log_handler.h"

#include <algorithm>

namespace Zarn {

void MailHandler::Create() {
    if (Exist())
        return;
    // The boxes first: the handler's set-up hands them the host value and loads them.
    engine::GameObject& object = engine::GameObject::Create(kObjectName);
    object.AddComponent<SysMailHandler>();
    object.AddComponent<BattleReportHandler>();
    object.AddComponent<TeamMailHandler>();
    object.AddComponent<TeamLogHandler>();
    object.AddComponent<WarLogHandler>();
    object.AddComponent<MailHandler>();
}

void MailHandler::Construct() {
    GetGameObject().SetName(kObjectName);
    // This must precede the Init calls, because a box builds its table name from the host value;
    // BattleReportHandler reads HostNameMd5 in its own Init.
    UpdateHostNameMd5(UserProfile::Inst().HostNameMd5());
    const UserProfile& user = UserProfile::Inst();
    // Set before Init as well, so that both team boxes already hold the team and its join time
    // when they are initialised.
    if (user.InTeam()) {
        const std::int64_t joined = ProfileMgr::Get<TeamProfile>()->GetRealyJoinTime(user.id());
        if (TeamMailHandler::Exist())
            TeamMailHandler::Inst()->SetTeamId(user.TeamId(), joined);
        if (TeamLogHandler::Exist())
            TeamLogHandler::Inst()->SetTeamId(user.TeamId(), joined);
    }
    if (SysMailHandler::Exist())
        SysMailHandler::Inst()->Init();
    if (TeamMailHandler::Exist())
        TeamMailHandler::Inst()->Init();
    if (TeamLogHandler::Exist())
        TeamLogHandler::Inst()->Init();
    if (BattleReportHandler::Exist())
        BattleReportHandler::Inst()->Init();
    if (WarLogHandler::Exist())
        WarLogHandler::Inst()->Init();
}

void MailHandler::Release() {}

void MailHandler::UpdateHostNameMd5(const std::string& hostNameMd5) {
    HostNameMd5 = hostNameMd5;
    if (SysMailHandler::Exist())
        SysMailHandler::Inst()->UpdateHostNameMd5(hostNameMd5);
    if (TeamMailHandler::Exist())
        TeamMailHandler::Inst()->UpdateHostNameMd5(hostNameMd5);
    if (BattleReportHandler::Exist())
        BattleReportHandler::Inst()->UpdateHostNameMd5(hostNameMd5);
    if (TeamLogHandler::Exist())
        TeamLogHandler::Inst()->UpdateHostNameMd5(hostNameMd5);
    if (WarLogHandler::Exist())
        WarLogHandler::Inst()->UpdateHostNameMd5(hostNameMd5);
}

void MailHandler::OnFrame() {
    // A direct call to SyncMail also moves _lastSyncTime, so it puts the next automatic sync off
    // by a full interval.
    if (engine::Time::RealTimeSinceStartup() - _lastSyncTime > LocalSyncInterval)
        SyncMail();
}

void MailHandler::SyncMail() {
    // Stamped when the request is sent and not when it is answered; otherwise OnFrame would send
    // another one every frame while the first is pending. A failed request is therefore tried
    // again after one interval.
    _lastSyncTime = engine::Time::RealTimeSinceStartup();
    std::int64_t sysMaxId = 0;
    std::string unreceived;
    if (SysMailHandler::Exist()) {
        sysMaxId = SysMailHandler::Inst()->GetLocalMailId();
        unreceived = SysMailHandler::Inst()->GetLocalUnStatus();
    }
    // Outside a team, or without the team box, the request carries 0 as the highest team mail id.
    const bool inTeam = UserProfile::Inst().InTeam() && TeamMailHandler::Exist();
    const std::int64_t teamMaxId = inTeam ? TeamMailHandler::Inst()->GetLocalMailId() : 0;
    // Kept for the reply: if the request went out for team 7 and the box is on team 9 when the
    // answer comes, the team part is skipped while the system part is still applied.
    const std::int32_t team = inTeam ? TeamMailHandler::Inst()->TeamId() : 0;
    // The values travel by position, without names, so their order is part of the agreement with
    // the server.
    AsyncRPCExtensions::OnRequestSuccess(
        Client::Request("MailLogic:SyncMail",
                        {engine::Value(GameConfig::Version()), engine::Value(GameConfig::PlatformName()),
                         engine::Value(GameConfig::ChannelId()), engine::Value(sysMaxId), engine::Value(unreceived),
                         engine::Value(teamMaxId)}),
        [team](const JsonRPCResult& reply) {
            if (SysMailHandler::Exist())
                SysMailHandler::Inst()->UpdateSyncMailResult(reply);
            // The team mail of a team the player has left since goes into no table.
            if (TeamMailHandler::Exist() && TeamMailHandler::Inst()->TeamId() == team)
                TeamMailHandler::Inst()->UpdateSyncMailResult(reply);
        });
}

// SQLite cannot bind a table name as a parameter, so the name becomes part of the statement's text
// and has to be quoted here; ids and statuses are bound instead.
std::string MailHandler::Quoted(const std::string& tableName) {
    return SqliteHelper::QuoteIdentifier(tableName);
}

int MailHandler::SetRead(const std::string& tableName, std::int64_t id) {
    return SqliteHelperMgr::Helper()->ExecuteSql("UPDATE " + Quoted(tableName) +
                                                     " SET ReadStatus = @ReadStatus WHERE id = @id",
                                                 false, {ReadParameter, {"@id", engine::SqlValue(id)}});
}

// One statement sets both flags, so a mail marked received is never left unread. The table needs a
// ReceiveStatus column, which the battle report table does not have.
int MailHandler::SetReceive(const std::string& tableName, std::int64_t id) {
    return SqliteHelperMgr::Helper()->ExecuteSql(
        "UPDATE " + Quoted(tableName) + " SET ReadStatus = @ReadStatus, ReceiveStatus = @ReceiveStatus WHERE id = @id",
        false, {ReadParameter, ReceiveParameter, {"@id", engine::SqlValue(id)}});
}

// Deleting a row does not lower what GetLocalMaxMailId returns, because SQLite leaves the sequence
// entry alone.
int MailHandler::Delete(const std::string& tableName, std::int64_t id) {
    return SqliteHelperMgr::Helper()->ExecuteSql("DELETE FROM " + Quoted(tableName) + " WHERE id = @id", false,
                                                 {{"@id", engine::SqlValue(id)}});
}

// The query must give the id as its first column. An exception while reading is logged and the ids
// gathered so far are returned; catching it also lets the reader be closed.
std::vector<std::int64_t> MailHandler::SelectIds(const std::string& sql,
                                                 const std::vector<SqliteParameter>& parameters) {
    std::vector<std::int64_t> ids;
    SqliteDataReader reader = SqliteHelperMgr::Helper()->ExecuteQuery(sql, parameters);
    try {
        while (reader.Read())
            ids.push_back(reader.GetInt64(0));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("MailHandler: ") + error.what());
    }
    reader.Close();
    return ids;
}

std::vector<std::int64_t> MailHandler::GetAllUnReadIds(const std::string& tableName) {
    // A table that has not been created yet counts as empty, since SQLite would reject a query on
    // it.
    if (!SqliteHelperMgr::Helper()->HasTable(tableName))
        return {};
    return SelectIds("SELECT id FROM " + Quoted(tableName) + " WHERE ReadStatus = @ReadStatus", {UnReadParameter});
}

std::vector<std::int64_t> MailHandler::GetAllReadIds(const std::string& tableName) {
    if (!SqliteHelperMgr::Helper()->HasTable(tableName))
        return {};
    return SelectIds("SELECT id FROM " + Quoted(tableName) + " WHERE ReadStatus = @ReadStatus", {ReadParameter});
}

// Reads SQLite's AUTOINCREMENT record instead of the largest id present, so deleted rows still
// count: with ids 1 to 9 stored and 8 and 9 deleted, the result is 9. A missing table, or one that
// has had no insert, gives 0.
std::int64_t MailHandler::GetLocalMaxMailId(const std::string& tableName) {
    const auto helper = SqliteHelperMgr::Helper();
    if (!helper->HasTable(tableName))
        return 0;
    std::int64_t result = 0;
    SqliteDataReader reader =
        helper->ExecuteQuery("SELECT seq FROM sqlite_sequence WHERE name = @name", {{"@name", tableName}});
    try {
        while (reader.Read()) {
            const engine::SqlValue value = reader.GetValue(0);
            if (const auto* seq = std::get_if<std::int64_t>(&value))
                result = *seq;
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("GetLocalMaxMailId: ") + error.what());
    }
    reader.Close();
    return result;
}

// Removes the failed ids from the caller's list in place, whether they come as numbers or text:
// {1, 2, 3} with [2, "3"] leaves {1}. A null or non-list argument changes nothing, and an entry
// that does not convert is skipped.
void MailHandler::ProcessFaildIds(std::vector<std::int64_t>& ids, const engine::Value* failedIds) {
    const auto list = failedIds != nullptr ? failedIds->AsList() : nullptr;
    if (list == nullptr)
        return;
    for (const engine::Value& failed : *list) {
        const auto id = failed.Is<std::string>() ? engine::NumberParse::TryParseInt64(failed.Get<std::string>())
                                                 : failed.TryToInt64();
        if (id)
            std::erase(ids, *id);
    }
}

std::string MailHandler::JoinList(const std::vector<std::int64_t>& list, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The separator goes before each id but the first, so {4, 7, 9} with "," gives "4,7,9" and
        // an empty list gives an empty text.
        if (i > 0)
            joined += separator;
        joined += std::to_string(list[i]);
    }
    return joined;
}

} // namespace Zarn
