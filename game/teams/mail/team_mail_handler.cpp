#include "game/teams/mail/team_mail_handler.h"

#include "engine/base/log.h"
#include "engine/storage/transaction.h"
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

void TeamMailHandler::Construct() {}
void TeamMailHandler::Release() {}

void TeamMailHandler::OnFrame() {
    TeamTable::FollowPlayer(*this);
}

void TeamMailHandler::Follow(std::int32_t teamId, const std::function<std::int64_t()>& joinTime) {
    TeamTable::Follow(*this, teamId, joinTime);
}

void TeamMailHandler::UpdateHostNameMd5(const std::string& hostNameMd5) {
    if (_teamId == 0)
        return;
    _tableName =
        kTablePrefix + std::to_string(UserProfile::Inst().id()) + "_" + std::to_string(_teamId) + "_" + hostNameMd5;
    _indexName = _tableName + "_createat_index";
}

void TeamMailHandler::SetTeamId(std::int32_t teamId, std::int64_t joinTime) {
    _teamId = teamId;
    _joinTime = joinTime;
    UpdateHostNameMd5(MailHandler::HostNameMd5);
}

void TeamMailHandler::Init() {
    _teamId = UserProfile::Inst().TeamId();
    if (_teamId == 0)
        return;
    UpdateHostNameMd5(MailHandler::HostNameMd5);
    Mails = LoadMails(0, kLoadLimit);
}

std::string TeamMailHandler::CreateTableSql() const {
    return "CREATE TABLE " + MailHandler::Quoted(_tableName) +
           " (\n"
           "id INTEGER NOT NULL,\n"
           "SenderName TEXT NOT NULL,\n"
           "SenderTitle INTEGER NOT NULL,\n"
           "Title TEXT NOT NULL,\n"
           "Content TEXT NOT NULL,\n"
           "CreateAt INTEGER NOT NULL,\n"
           "ReceiverId INTEGER NOT NULL,\n"
           "SenderId INTEGER NOT NULL,\n"
           "ReadStatus INTEGER NOT NULL,\n"
           "PRIMARY KEY(id AUTOINCREMENT))";
}

std::string TeamMailHandler::CreateCreateAtIndexSql() const {
    return "CREATE INDEX " + MailHandler::Quoted(_indexName) + " ON " + MailHandler::Quoted(_tableName) +
           " (\nCreateAt\n)";
}

void TeamMailHandler::CreateTableIfNotExist() {
    if (_teamId != 0)
        MailTable::Create(_tableName, {CreateTableSql(), CreateCreateAtIndexSql()}, "TeamMailHandler");
}

std::vector<std::shared_ptr<TeamMail>> TeamMailHandler::LoadMails(std::int32_t page, std::int32_t limit) {
    return TeamTable::LoadSince<TeamMail>(_tableName, _joinTime, page, limit, "TeamMailHandler.LoadMails");
}

void TeamMailHandler::JoinTeam() {
    Init();
    SyncMail();
}

void TeamMailHandler::LeftTeam() {
    _teamId = 0;
    Mails.clear();
}

void TeamMailHandler::SyncMail() {
    if (_teamId != 0)
        TeamTable::Sync<TeamMailHandler>("MailLogic:SyncTeamMail", {engine::Value(GetLocalMailId())},
                                         &TeamMailHandler::UpdateSyncMailResult);
}

std::int64_t TeamMailHandler::GetLocalMailId() {
    if (_teamId == 0)
        return 0;
    CreateTableIfNotExist();
    return MailHandler::GetLocalMaxMailId(_tableName);
}

std::shared_ptr<TeamMail> TeamMailHandler::Find(std::int64_t id) const {
    return MailTable::Find(Mails, id);
}

bool TeamMailHandler::MailExist(const TeamMail& mail) const {
    return Find(mail.id) != nullptr;
}

void TeamMailHandler::UpdateSyncMailResult(const JsonRPCResult& reply) {
    const engine::Value* arrived = reply.TryGetValue("TeamMails");
    if (arrived == nullptr)
        return;
    if (_teamId != 0) {
        auto fresh = TeamTable::Arrivals<TeamMail>(*arrived, _tableName, _joinTime, Mails, "TeamMailHandler");
        Mails.insert(Mails.begin(), fresh.begin(), fresh.end());
        SaveMails(fresh);
    }
    Broadcast();
}

void TeamMailHandler::SaveMails(const std::vector<std::shared_ptr<TeamMail>>& mails) {
    TeamTable::Save(mails, [this] { CreateTableIfNotExist(); }, "TeamMailHandler");
}

void TeamMailHandler::Read(const std::shared_ptr<TeamMail>& mail) {
    if (mail != nullptr && MailTable::MarkRead(_tableName, *mail))
        Broadcast();
}

void TeamMailHandler::ReadAll() {
    if (MailTable::ReadAll(_tableName, Mails))
        Broadcast();
}

void TeamMailHandler::DeleteAll() {
    if (MailTable::Delete(_tableName, MailHandler::GetAllReadIds(_tableName), Mails))
        Broadcast();
}

std::int32_t TeamMailHandler::MailsCnt() const {
    return MailTable::CountUnread(Mails);
}

void TeamMailHandler::Broadcast() {
    Messenger<>::Broadcast("MSG_TeamMailUpdate", MessengerMode::DontRequireListener);
}

} // namespace Zarn
