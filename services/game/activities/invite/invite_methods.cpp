// "InviteLogic": the pilot league. A new player binds the pilot whose invitation code he was
// given (a look-up first names that pilot), within the league's window after his registration;
// the binding pays the bind rewards once. The inviter's goals count the players bound to him,
// judged on their stored records, and each goal is paid once.
//
// The binding is kept on the invited player's record ("Invite": "Inviter", and the goals received
// as a JSON text "Receive" of the two masks "iRcv" and "lRcv"); an inviter's players are found by
// it, so that nobody can add himself to another's list but by binding.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/player_exp.h"
#include "services/game/store/server_goods.h"
#include "services/game/teams/team_calls.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/activities/invite/invite_cfg_data.h"
#include "game/activities/invite/invite_code.h"
#include "game/core/data/tag_utils.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/net/rpc_code.h"
#include "game/season/rank_etc_cfg_data.h"
#include "services/game/profile_json.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Zarn::Services {
namespace {

// The refusals the client's league page tells apart.
constexpr std::int32_t kUserProfileNotExist = RPCCode::UserProfileNotExist;
constexpr std::int32_t kCannotBindSelf = RPCCode::CannotBindSelf;
constexpr std::int32_t kTagError = RPCCode::TagError;
constexpr std::int32_t kCannotBindLater = RPCCode::CannotBindLater;
constexpr std::int32_t kAlreadyBindInviter = RPCCode::AlreadyBindInviter;
constexpr std::int32_t kTimeExceedLimit = RPCCode::TimeExceedLimit;
// The goals' own refusals.
constexpr std::int32_t kNoSuchTask = -50420;
constexpr std::int32_t kTaskReceived = -50421;
constexpr std::int32_t kTaskUnfinished = -50422;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kCodeLength = 9;

std::shared_ptr<InviteCfgData> Table() {
    return CfgDataCollection::Get<InviteCfgData>();
}

std::int64_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr)
        return 0;
    if (value->IsNumber())
        return value->TryToInt64().value_or(0);
    const auto parsed = engine::Json::TryParse(value->ToString());
    return parsed && parsed->IsNumber() ? parsed->TryToInt64().value_or(0) : 0;
}

engine::ValueDict InviteOf(const PlayerRecord& player) {
    const engine::Value* invite = player.profile.Find("Invite");
    return invite != nullptr && invite->AsDict() != nullptr ? *invite->AsDict() : engine::ValueDict();
}

std::int64_t InviterOf(const PlayerRecord& player) {
    return IntOf(InviteOf(player), "Inviter");
}

engine::ValueDict ReceivedOf(const engine::ValueDict& invite) {
    const engine::Value* text = invite.Find("Receive");
    const auto parsed =
        text != nullptr && text->Is<std::string>() ? engine::Json::TryParse(text->Get<std::string>()) : std::nullopt;
    const auto masks = parsed ? parsed->AsDict() : nullptr;
    return masks ? *masks : engine::ValueDict();
}

void WriteInvite(GameCall& call, std::int64_t inviter, std::int64_t inviteMask, std::int64_t leagueMask) {
    engine::ValueDict masks;
    masks.Set("iRcv", inviteMask);
    masks.Set("lRcv", leagueMask);
    auto invite = std::make_shared<engine::ValueDict>();
    invite->Set("Inviter", inviter);
    invite->Set("Receive", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(masks)))));
    call.SetProfile("Invite", engine::Value(invite));
}

std::optional<PlayerRecord> PlayerById(ServerContext& server, std::int64_t playerId) {
    const auto userId = server.Database().Text("SELECT user_id FROM players WHERE player_id = ?1", {playerId});
    if (!userId)
        return std::nullopt;
    return server.Players().Find(*userId);
}

/// A player as the inviter's list shows him, from his stored record.
struct Invited {
    std::int64_t id = 0;
    std::string alias;
    std::int64_t vip = 0;
    std::int64_t exp = 0;
    std::int32_t level = 0;
    std::int32_t medal = 0;
    std::int32_t planes = 0;
    std::int64_t seasonTicket = 0;
};

std::vector<Invited> InvitedBy(ServerContext& server, std::int64_t inviter) {
    std::vector<Invited> players;
    const std::vector<std::int64_t> ids =
        server.Database().Ints("SELECT player_id FROM players WHERE json_extract(profile, '$.Invite.Inviter') = ?1 "
                               "ORDER BY player_id",
                               {inviter});
    for (const std::int64_t id : ids) {
        const auto player = PlayerById(server, id);
        if (!player || id == inviter)
            continue;
        Invited row;
        row.id = id;
        const engine::Value* alias = player->profile.Find("UserAlias");
        row.alias = alias != nullptr ? alias->ToString() : std::string();
        row.vip = IntOf(player->profile, "Vip");
        row.exp = IntOf(player->profile, "Exp");
        row.level = PlayerExp::Level(*player);
        row.medal = TeamCalls::Medals(player->profile);
        row.planes = static_cast<std::int32_t>(ProfileJson::ReadList(player->profile, "OwnerPlanes").Count());
        row.seasonTicket = IntOf(player->profile, "SMT");
        players.push_back(std::move(row));
    }
    std::sort(players.begin(), players.end(),
              [](const Invited& a, const Invited& b) { return a.medal != b.medal ? a.medal > b.medal : a.id < b.id; });
    return players;
}

/// Answers "InviteData": the caller's inviter's avatar and the players bound to the caller.
void SendInviteData(GameCall& call) {
    PlayerRecord& me = call.Player();
    auto data = std::make_shared<engine::ValueDict>();
    std::string avatar;
    if (const std::int64_t inviter = InviterOf(me); inviter != 0) {
        if (const auto record = PlayerById(call.Server(), inviter)) {
            if (const engine::Value* value = record->profile.Find("UserAvatar"))
                avatar = value->ToString();
        }
    }
    data->Set("InviterAvatar", avatar);
    auto list = std::make_shared<engine::ValueList>();
    for (const Invited& player : InvitedBy(call.Server(), me.playerId)) {
        auto row = std::make_shared<engine::ValueDict>();
        row->Set("id", player.id);
        row->Set("UserAlias", player.alias);
        row->Set("Vip", player.vip);
        row->Set("Exp", player.exp);
        row->Set("Medal", player.medal);
        row->Set("PlaneCnt", player.planes);
        row->Set("SMT", player.seasonTicket);
        list->Add(engine::Value(row));
    }
    data->Set("Players", engine::Value(list));
    call.Reply().Set("InviteData", engine::Value(data));
}

/// Hands out rewards without the reward display: for a claim whose own page shows them.
void GrantQuietly(GameCall& call, const std::vector<RewardContentItem>& rewards) {
    for (const RewardContentItem& item : rewards)
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
}

/// Hands out rewards and answers them for the reward display.
void Grant(GameCall& call, const std::vector<RewardContentItem>& rewards) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : rewards) {
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
    shown.Set("tag", "PilotLeague");
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

/// The player an invitation code names, once every rule of binding him to the caller is met.
PlayerRecord Inviter(GameCall& call, const std::string& typed) {
    PlayerRecord& me = call.Player();
    if (InviterOf(me) != 0)
        Fail(kAlreadyBindInviter, "an inviter is bound already");
    const auto table = Table();
    const std::int64_t now = call.Server().Clock().NowSeconds();
    const std::int64_t created = IntOf(me.profile, "CreateAt");
    const bool young = created <= 0 || now < created + static_cast<std::int64_t>(table->Day) * kSecondsPerDay;
    if (!young && PlayerExp::Level(me) >= table->Level)
        Fail(kTimeExceedLimit, "the binding window has passed");

    std::string code;
    for (const char c : typed) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::int64_t confused = 0;
    for (const char c : code) {
        const char digit = TagUtils::DigitOf(c);
        if (digit < '0' || digit > '9')
            Fail(kTagError, "the code holds a character no code has");
        confused = confused * 10 + (digit - '0');
    }
    if (code.size() != kCodeLength || TagUtils::Encode(static_cast<std::int32_t>(confused), kCodeLength) != code)
        Fail(kTagError, "the text is no invitation code");
    const std::int64_t inviterId = InviteCode::Unconfuse(confused);
    if (inviterId == me.playerId)
        Fail(kCannotBindSelf, "a player does not invite himself");
    auto inviter = inviterId > 0 ? PlayerById(call.Server(), inviterId) : std::nullopt;
    if (!inviter)
        Fail(kUserProfileNotExist, "the code names no player");
    // An inviter signed up before the player he invites, which also keeps two players from
    // binding each other.
    const std::int64_t inviterCreated = IntOf(inviter->profile, "CreateAt");
    if (inviterCreated > created && created > 0)
        Fail(kCannotBindLater, "the inviter signed up after the player");
    if (InviterOf(*inviter) == me.playerId)
        Fail(kCannotBindLater, "the players would bind each other");
    return std::move(*inviter);
}

// [code]: who the code names, for the player to confirm before he binds.
void GetInviterInfo(GameCall& call) {
    const PlayerRecord inviter = Inviter(call, call.TextArg(0));
    auto info = std::make_shared<engine::ValueDict>();
    info->Set("id", inviter.playerId);
    const engine::Value* alias = inviter.profile.Find("UserAlias");
    info->Set("UserAlias", alias != nullptr ? alias->ToString() : std::string());
    call.Reply().Set("InviterInfo", engine::Value(info));
}

// [code]: binds the inviter and pays the bind rewards.
void Bind(GameCall& call) {
    const PlayerRecord inviter = Inviter(call, call.TextArg(0));
    const engine::ValueDict masks = ReceivedOf(InviteOf(call.Player()));
    WriteInvite(call, inviter.playerId, IntOf(masks, "iRcv"), IntOf(masks, "lRcv"));
    // The binding's success page shows its two rewards; the reward display would show them again.
    GrantQuietly(call, Table()->BindRewards);
    SendInviteData(call);
}

void RefreshPlayers(GameCall& call) {
    SendInviteData(call);
}

// [tab (0 invite goals, 1 league goals), goal index]: pays a goal that its invited players reach.
void ReceiveTask(GameCall& call) {
    const std::int32_t tab = call.Int32Arg(0);
    const std::int32_t index = call.Int32Arg(1);
    if (tab != 0 && tab != 1)
        Fail(GameCode::kDataError, "no such goal list");
    const bool isInvite = tab == 0;
    const auto table = Table();
    const InviteTask* task = table->GetTask(isInvite, index);
    if (task == nullptr || index >= static_cast<std::int32_t>(InviteCfgData::kMaxTasks))
        Fail(kNoSuchTask, "no such goal");
    PlayerRecord& me = call.Player();
    const engine::ValueDict invite = InviteOf(me);
    const engine::ValueDict masks = ReceivedOf(invite);
    std::int64_t inviteMask = IntOf(masks, "iRcv");
    std::int64_t leagueMask = IntOf(masks, "lRcv");
    std::int64_t& mask = isInvite ? inviteMask : leagueMask;
    if ((mask & (std::int64_t{1} << index)) != 0)
        Fail(kTaskReceived, "the goal was received already");

    const std::vector<Invited> players = InvitedBy(call.Server(), me.playerId);
    const auto rankOf = [](std::int32_t medal) {
        return CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(medal);
    };
    std::int64_t amount = 0;
    for (const Invited& player : players) {
        switch (task->Type) {
        case InviteTaskType::Invite:
            ++amount;
            break;
        case InviteTaskType::Level:
            amount += player.level >= task->Data ? 1 : 0;
            break;
        case InviteTaskType::Plane:
            amount += player.planes >= task->Data ? 1 : 0;
            break;
        case InviteTaskType::Rank:
            amount += rankOf(player.medal) >= task->Data ? 1 : 0;
            break;
        }
    }
    if (amount < task->TargetAmount)
        Fail(kTaskUnfinished, "the goal is not reached");
    mask |= std::int64_t{1} << index;
    WriteInvite(call, IntOf(invite, "Inviter"), inviteMask, leagueMask);
    Grant(call, task->Rewards);
    SendInviteData(call);
}

/// A login answers the players bound to the caller, whose progress the goals count.
void SendOnLogin(GameCall& call) {
    SendInviteData(call);
}

const GameMethod kGetInviterInfo("InviteLogic:GetInviterInfo", &GetInviterInfo);
const GameMethod kBind("InviteLogic:Bind", &Bind);
const GameMethod kRefreshPlayers("InviteLogic:RefreshPlayers", &RefreshPlayers);
const GameMethod kReceiveTask("InviteLogic:ReceiveTask", &ReceiveTask);
const LoginStep kInviteOnLogin(50, &SendOnLogin);

} // namespace
} // namespace Zarn::Services
