#pragma once

#include "engine/base/delegate.h"
#include "game/core/base/component_singleton.h"
#include "game/mail/sys_mail.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The player's system mail: the table "mailsys_" + player id + "_" + host value in
/// "database.db", the newest 50 rows in memory (newest first, arrivals in front), the merge of
/// the server's synchronisation, claiming attachments one by one or all at once, marking read and
/// deleting what is done with. Every change goes to the table and to `Mails`, then out as
/// "MSG_SysMailUpdate".
class SysMailHandler : public ComponentSingleton<SysMailHandler> {
public:
    static constexpr const char* kTablePrefix = "mailsys_";
    static constexpr std::int32_t kLoadLimit = 50;
    /// Mails whose text holds this are never stored or shown.
    static constexpr const char* kHiddenText = "微信公众号";

    using SuccessAction = engine::Delegate<void()>;

    std::string tableName;
    std::vector<std::shared_ptr<SysMail>> Mails;

    void UpdateHostNameMd5(const std::string& hostNameMd5);
    void Init();
    std::vector<std::shared_ptr<SysMail>> LoadMails(std::int32_t page, std::int32_t limit);
    /// The box's own synchronisation "MailLogic:SyncSysMail", which the push "SyncSysMail" asks for.
    void SyncMail();
    std::int64_t GetLocalMailId();
    /// The ids of mails whose attachment waits, joined by ","; creates the table first.
    std::string GetLocalUnStatus();
    void CheckTable();
    void UpdateSyncMailResult(const JsonRPCResult& reply);
    void UpdateStatus(const engine::ValueList& statuses);
    bool MailExist(const SysMail& mail) const;
    void SaveMails(const std::vector<std::shared_ptr<SysMail>>& mails);
    void Receive(std::shared_ptr<SysMail> mail, SuccessAction onSuccess);
    void ReceiveAll();
    void Read(const std::shared_ptr<SysMail>& mail);
    void ReadAll();
    void DeleteAll();
    /// Mails unread or with an attachment waiting: the count on the mail dots.
    std::int32_t MailsCnt() const;
    void Broadcast();

    std::string CreateTableSql() const;

protected:
    void Construct() override;
    void Release() override;

private:
    std::shared_ptr<SysMail> Find(std::int64_t id) const;
};

} // namespace Zarn
