#pragma once

#include "game/core/base/component_singleton.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/mail/team_mail.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The mail of the player's team: the table "mailteam_" + player id + "_" + team id + "_" + host
/// value in "database.db", the newest 50 mails sent since the player joined in memory (newest
/// first, arrivals in front), and the server's synchronisation from the table's highest id. It
/// follows the player's membership each frame: a player who leaves keeps the table, one who comes
/// back to the same team finds it again, and one who changes team straight to another leaves the
/// first before he joins the second. Every change goes out as "MSG_TeamMailUpdate".
class TeamMailHandler : public ComponentSingleton<TeamMailHandler> {
public:
    static constexpr const char* kTablePrefix = "mailteam_";
    static constexpr std::int32_t kLoadLimit = 50;

    std::vector<std::shared_ptr<TeamMail>> Mails;

    std::int32_t TeamId() const { return _teamId; }
    std::int64_t JoinTime() const { return _joinTime; }
    const std::string& TableName() const { return _tableName; }
    const std::string& IndexName() const { return _indexName; }

    void UpdateHostNameMd5(const std::string& hostNameMd5);
    void SetTeamId(std::int32_t teamId, std::int64_t joinTime);
    void Init();
    std::vector<std::shared_ptr<TeamMail>> LoadMails(std::int32_t page, std::int32_t limit);
    void JoinTeam();
    void LeftTeam();
    /// "MailLogic:SyncTeamMail" from the table's highest id; nothing outside a team.
    void SyncMail();
    std::int64_t GetLocalMailId();
    void CreateTableIfNotExist();
    /// Takes the reply's "TeamMails", when the reply has the key.
    void UpdateSyncMailResult(const JsonRPCResult& reply);
    bool MailExist(const TeamMail& mail) const;
    void SaveMails(const std::vector<std::shared_ptr<TeamMail>>& mails);
    void Read(const std::shared_ptr<TeamMail>& mail);
    void ReadAll();
    /// Deletes the read mails.
    void DeleteAll();
    /// The unread mails: the count on the mail dots.
    std::int32_t MailsCnt() const;
    void Broadcast();

    /// One frame's step of following the membership: `teamId` is the player's team (0 outside
    /// one), `joinTime` asked only when a team is joined.
    void Follow(std::int32_t teamId, const std::function<std::int64_t()>& joinTime);

    std::string CreateTableSql() const;
    std::string CreateCreateAtIndexSql() const;

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    std::shared_ptr<TeamMail> Find(std::int64_t id) const;

    std::int32_t _teamId = 0;
    std::int64_t _joinTime = 0;
    std::string _tableName;
    std::string _indexName;
};

} // namespace Zarn
