// The mail methods: the combined and the system-mail synchronisation, claiming one attachment or
// all of them, and the battle reports. Every method reads and claims only the caller's own mail.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/mail/server_mailbox.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_goods.h"
#include "services/game/teams/team_mailbox.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/mail/mail_status.h"
#include "game/net/rpc_code.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/store/res_helper.h"

#include <memory>
#include <set>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoSuchMail = MailCode::NoSuchMail;
constexpr std::int32_t kNothingToReceive = MailCode::NothingToReceive;
/// Mails sent in one synchronisation; the client keeps the newest 50 at hand.
constexpr std::int32_t kSyncLimit = 100;

std::vector<std::int64_t> IdsOf(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (const auto id = engine::NumberParse::TryParseInt64(std::string_view(text).substr(start, comma - start)))
            ids.push_back(*id);
        start = comma + 1;
    }
    return ids;
}

bool Owns(GameCall& call, const std::string& plane) {
    for (const engine::Value& owned : ProfileJson::ReadList(call.Player().profile, "OwnerPlanes"))
        if (owned.ToString() == plane)
            return true;
    return false;
}

/// Hands the player an attachment's rewards and adds them to the reward line being shown. A plane
/// the player owns already comes as its return price instead, as the mail page warned.
void Grant(GameCall& call, const std::string& attachment, engine::ValueDict& shown) {
    for (RewardContentItem item : CfgDataUtils::ParseRewardList(attachment)) {
        if (item.k1 == "FJ" && Owns(call, item.k2)) {
            const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(item.k2);
            if (info == nullptr)
                Fail(GameCode::kGoodsNotExist, "no plane " + item.k2);
            item = RewardContentItem("R", ResHelper::UnifyResId(info->ReCost.CostType),
                                     info->ReCost.CostValue * item.amount);
        }
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
}

void AnswerShown(GameCall& call, engine::ValueDict shown) {
    shown.Set("tag", "Mail");
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

/// The new mails above the client's highest id, and the present state of the mails it still
/// holds as waiting: their receive status, or deletion for an id that is not the player's.
void AnswerSync(GameCall& call, std::int64_t afterId, const std::string& waitingIds) {
    ServerMailbox box(call.Server().Database());
    const std::int64_t player = call.Player().playerId;
    auto statuses = std::make_shared<engine::ValueList>();
    auto deleted = std::make_shared<engine::ValueList>();
    for (const std::int64_t id : IdsOf(waitingIds)) {
        const auto mail = box.Find(player, id);
        if (!mail) {
            deleted->Add(engine::Value(std::to_string(id)));
            continue;
        }
        auto status = std::make_shared<engine::ValueDict>();
        status->Set("id", id);
        status->Set("ReceiveStatus", mail->receiveStatus);
        statuses->Add(engine::Value(status));
    }
    auto mails = std::make_shared<engine::ValueList>();
    for (const ServerMailbox::Mail& mail : box.Newer(player, afterId, kSyncLimit))
        mails->Add(ServerMailbox::ToValue(mail));
    call.Reply().Set("SysMailStatus", engine::Value(statuses));
    call.Reply().Set("SysMailDelete", engine::Value(deleted));
    call.Reply().Set("SysMails", engine::Value(mails));
}

// [version, platform, channel, highest system-mail id, waiting ids, highest team-mail id].
void SyncMail(GameCall& call) {
    AnswerSync(call, call.IntArg(3), call.TextArg(4));
    TeamMailbox::AnswerSync(call, call.IntArg(5));
}

// [version, platform, channel, highest system-mail id, waiting ids].
void SyncSysMail(GameCall& call) {
    AnswerSync(call, call.IntArg(3), call.TextArg(4));
}

// [mail id]: the mail's attachment, once.
void ReceiveSysMailReward(GameCall& call) {
    const std::int64_t id = call.IntArg(0);
    ServerMailbox box(call.Server().Database());
    const auto mail = box.Find(call.Player().playerId, id);
    if (!mail)
        Fail(kNoSuchMail, "no such mail");
    if (mail->attachment.empty() || !box.MarkReceived(call.Player().playerId, id))
        Fail(kNothingToReceive, "the mail has nothing to receive");
    engine::ValueDict shown;
    Grant(call, mail->attachment, shown);
    call.Reply().Set("MailId", id);
    AnswerShown(call, std::move(shown));
}

// [ids joined by ","]: every waiting attachment among them; the others come back as failed.
void ReceiveAllSysMailReward(GameCall& call) {
    ServerMailbox box(call.Server().Database());
    const std::int64_t player = call.Player().playerId;
    auto failed = std::make_shared<engine::ValueList>();
    engine::ValueDict shown;
    std::set<std::int64_t> seen;
    for (const std::int64_t id : IdsOf(call.TextArg(0))) {
        if (!seen.insert(id).second)
            continue;
        const auto mail = box.Find(player, id);
        if (!mail || mail->attachment.empty() || !box.MarkReceived(player, id)) {
            failed->Add(engine::Value(id));
            continue;
        }
        Grant(call, mail->attachment, shown);
    }
    call.Reply().Set("FailedIds", engine::Value(failed));
    AnswerShown(call, std::move(shown));
}

// [highest report id].
void SyncBattleReport(GameCall& call) {
    ServerMailbox box(call.Server().Database());
    call.Reply().Set("BattleReports", engine::Value(std::make_shared<engine::ValueList>(
                                          box.NewerReports(call.Player().playerId, call.IntArg(0), kSyncLimit))));
}

const GameMethod kSyncMail("MailLogic:SyncMail", &SyncMail);
const GameMethod kSyncSysMail("MailLogic:SyncSysMail", &SyncSysMail);
const GameMethod kReceiveSysMailReward("MailLogic:ReceiveSysMailReward", &ReceiveSysMailReward);
const GameMethod kReceiveAllSysMailReward("MailLogic:ReceiveAllSysMailReward", &ReceiveAllSysMailReward);
const GameMethod kSyncBattleReport("MailLogic:SyncBattleReport", &SyncBattleReport);

} // namespace
} // namespace Zarn::Services
