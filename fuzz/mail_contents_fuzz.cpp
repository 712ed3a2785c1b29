// The game server's mail synchronisation as the hangar's mail box reads it: new mails, the status
// of those already held and the ones deleted elsewhere. Whatever the reply holds, the box keeps
// in memory what its table keeps, so that the next launch lists what this one listed, and every
// mail's title and text can be shown.

#include "engine/scene/scene.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_client.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/mail/mail_handler.h"
#include "game/mail/sys_mail.h"
#include "game/mail/sys_mail_handler.h"
#include "game/net/json_rpc_result.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Zarn::SysMail;
using Zarn::SysMailHandler;

cw_fuzz::ClientWorld world("cw_fuzz_mail_contents");
SysMailHandler* box = nullptr;

using Row = std::tuple<std::int64_t, std::string, std::string, std::int32_t, std::string, std::int32_t, std::int32_t>;

std::vector<Row> RowsOf(const std::vector<std::shared_ptr<SysMail>>& mails) {
    std::vector<Row> rows;
    for (const auto& mail : mails)
        rows.emplace_back(mail->id, mail->Title, mail->Content, mail->CreateAt, mail->Attachment, mail->ReadStatus,
                          mail->ReceiveStatus);
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world.Start();
    engine::SceneManager::Register("Empty", [](engine::Scene) {});
    Zarn::MailHandler::HostNameMd5 = "fuzz";
    box = &engine::GameObject::Create("Boxes").AddComponent<SysMailHandler>();
    box->Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Zarn::JsonRPCResult reply(std::string(reinterpret_cast<const char*>(data), size));
    try {
        box->UpdateSyncMailResult(reply);
        for (const auto& mail : box->Mails) {
            (void)mail->GetTitle();
            (void)mail->GetContent();
        }
        const auto stored = box->LoadMails(0, 1 << 20);
        cw_fuzz::Check(RowsOf(stored) == RowsOf(box->Mails), "the box holds other mails than its table");
        (void)box->MailsCnt();
        (void)box->GetLocalUnStatus();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz mail contents");
    }
    world.RunFrame();
    // Each input starts from an empty box.
    Zarn::SqliteHelperMgr::Helper()->ExecuteSql("DROP TABLE IF EXISTS " + Zarn::MailHandler::Quoted(box->tableName),
                                                false);
    box->Mails.clear();
    box->Init();
    return 0;
}
