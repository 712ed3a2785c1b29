/*
 * Keeps the local copy of the team's battle groups in step with the realtime server and sends the
 * player's group commands. Requests pass through Send, and a successful reply to a subscription,
 * join, property change or kick is merged into the stored groups; pushes reach the same store
 * through ProcessCmdInMainThread. Listeners learn of changes through OnGroupListUpdateEvent and
 * then read the groups back. The entry points named for login run EnsureLogin first, whereas the
 * plain commands expect a logged-in connection. A disconnect empties the store, and a reconnect
 * checks whether a running battle has to be rejoined.
 */
#include "game/world/territory/battle/tb_group_mgr.h"

#include "game/battle/field/battle_events_collector.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_helper.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/account/identifys.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/realtime/groups/group_records.h"
#include "game/realtime/groups/group_result.h"
#include "game/realtime/groups/group_utils.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/startup/scenes/level2.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/battle/pages/confirm_page_be_kickout.h"
#include "game/world/territory/battle/tb_utils.h"
#include "game/world/territory/data/territory_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Zarn {
namespace {

using Realtime::CommandResult;
using Realtime::GroupResult;
using Realtime::RealtimeMgr;

constexpr const char* kNotConnected = "未连接上";

bool SameName(const std::string& name, std::string_view expected) {
    return Realtime::SameCommandName(name, expected);
}

void Tip(const char* key) {
    // Without a tips manager the message is dropped silently.
    if (ZarnGUI::TipsMgr* tips = ZarnGUI::TipsMgr::Inst())
        tips->Create(key, engine::Color::Clear());
}

/// The floating tip a join answer earns; none for the codes the player need not hear of.
const char* JoinTip(std::int32_t code) {
    switch (static_cast<GroupResult>(code)) {
    case GroupResult::Success:
        return "JoinGroupSuccessful";
    case GroupResult::GroupNotExist:
        return "JoinRoomFailedTip2";
    case GroupResult::GroupIsFull:
        return "JoinRoomFailedTip1";
    case GroupResult::GroupIsMatching:
        return "JoinRoomFailedTip4";
    // InBlackList ends up here as well; the join continuation answers it with a page of its own
    // instead of a tip.
    default:
        return nullptr;
    }
}

engine::Value Ints(const std::vector<std::int32_t>& ids) {
    auto list = std::make_shared<engine::ValueList>();
    for (const std::int32_t id : ids)
        list->Add(engine::Value(id));
    return engine::Value(list);
}

} // namespace

void TBGroupMgr::Construct() {
    // Each handler is registered as an object and method pair, and Release has to remove exactly
    // the same pairs, or the events would go on calling a destroyed manager.
    RealtimeMgr::OnCommandReceived.Add({this, &TBGroupMgr::ProcessCmdInMainThread});
    RealtimeMgr::OnDisconnectedEvent.Add({this, &TBGroupMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Add({this, &TBGroupMgr::OnReconnected});
}

void TBGroupMgr::Release() {
    RealtimeMgr::OnCommandReceived.Remove({this, &TBGroupMgr::ProcessCmdInMainThread});
    RealtimeMgr::OnDisconnectedEvent.Remove({this, &TBGroupMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Remove({this, &TBGroupMgr::OnReconnected});
    // The event is static and outlives this instance, so listeners still attached are dropped
    // here.
    OnGroupListUpdateEvent.Clear();
}

void TBGroupMgr::Subs() {
    const auto territory = ProfileMgr::Get<TerritoryProfile>();
    // Both the team and the territory profile are needed to work out which regions to ask for.
    if (!UserProfile::Inst().InTeam() || !territory)
        return;
    std::vector<std::int32_t> regions =
        territory->AllBattleInSeq(UserProfile::Inst().TeamId(), TerritoryProfile::GetThisWeekBidSeq());
    if (regions.empty())
        return;
    // The empty continuation discards the result: a failed login or subscription is not reported
    // or retried from here.
    LoginAndSubsGroups(std::move(regions)).Then([](const engine::Task<CommandResult>&) {});
}

engine::Task<CommandResult> TBGroupMgr::LoginAndSubsGroups(std::vector<std::int32_t> regionIds) {
    // EnsureLogin returns a value only on failure, so an empty optional means carry on.
    if (auto failed = co_await EnsureLogin())
        co_return *failed;
    co_return co_await SubsCityGroups(std::move(regionIds));
}

engine::Task<CommandResult> TBGroupMgr::SubsCityGroups(std::vector<std::int32_t> regionIds) {
    engine::ValueDict args;
    args.Set("cityIds", Ints(regionIds));
    args.Set("host", UserProfile::Inst().HostNameMd5());
    const CommandResult result = co_await Send("SubscribeGroup_TB", std::move(args));
    // The manager may have been destroyed while the reply was awaited, so Exist is checked before
    // any member is touched. The other commands that merge a reply follow the same rule.
    if (result.Success() && Exist())
        UpdateGroups(result.Map());
    co_return result;
}

void TBGroupMgr::UpdateGroups(const engine::ValueDict& reply) {
    const engine::Value* groups = reply.Find("groups");
    if (groups == nullptr)
        return;
    if (const auto list = groups->AsList()) {
        // A subscription reply is the complete list, so the old groups go first and any the server
        // no longer names disappear. If "groups" is present but is no list, the store is left
        // alone and listeners are still notified.
        Records().Clear();
        for (const engine::Value& entry : *list) {
            if (entry.IsNone())
                continue;
            const auto dict = entry.AsDict();
            if (!dict)
                throw engine::InvalidCastError("a territory-battle group that is no dictionary");
            // FromDictionary throws when the entry has no text id, which ends the whole update.
            Store(TBGroup::FromDictionary(dict));
        }
    }
    GroupListUpdate();
}

void TBGroupMgr::UpdateGroup(const engine::ValueDict& reply) {
    bool present = false;
    Records().ApplyReply(reply, present);
    // Listeners are called only when ApplyReply reports that the reply carried something for the
    // store; a bare acknowledgement causes no redraw.
    if (present)
        GroupListUpdate();
}

void TBGroupMgr::ProcessCmdInMainThread(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>())
        return;
    // The name refers into map, which this method owns by value, so it stays valid through the
    // dispatch. Commands with other names are ignored, since the event also delivers messages
    // meant for others.
    const std::string& name = cmd->Get<std::string>();
    if (SameName(name, "UpdateGroup_TB"))
        UpdateGroup(map);
    else if (SameName(name, "UpdateGroups_TB"))
        ApplyGroupPush(map);
    else if (SameName(name, "QuickFinish_TB"))
        QuickFinish(map);
}

void TBGroupMgr::ApplyGroupPush(const engine::ValueDict& push) {
    const engine::Value* groups = push.Find("groups");
    // Here "groups" is a dictionary whose keys are passed on as group ids, unlike the list in a
    // subscription reply. Nothing is cleared beforehand, because a push patches the stored groups
    // rather than replacing them.
    const auto map = groups != nullptr ? groups->AsDict() : nullptr;
    if (!map)
        return;
    for (const auto& entry : *map) {
        bool known = false;
        Records().Patch(entry.key, entry.value, known);
        if (!known)
            throw engine::InvalidCastError("a territory-battle group that is no dictionary");
    }
    // Sent once after the whole loop, so a push covering five groups makes listeners refresh once,
    // not five times.
    GroupListUpdate();
}

void TBGroupMgr::QuickFinish(const engine::ValueDict& push) {
    // Outside Level2 the push is dropped altogether, with neither a result nor a popup.
    if (!Level2::Exist())
        return;
    ZarnGUI::PageMgr::Hide(kCountTimePage);
    const engine::Value* data = push.Find("data");
    const auto map = data != nullptr ? data->AsDict() : nullptr;
    // Missing or malformed data is written as an empty value, so the simulator still receives a
    // text.
    const std::string text = engine::Json::Write(map ? engine::Value(map) : engine::Value());
    const auto resultText = BattleResultCalcSimulator::CalcResult(text);
    const auto parsed = resultText ? engine::Json::TryParse(*resultText) : std::nullopt;
    FightStatusDataMgr::StartBattle();
    // StartBattle comes first so that the result is analysed against a freshly started battle
    // status. If the simulator yields nothing or its text does not parse, null is passed along
    // with the original text.
    FightStatusDataMgr::AnalyseGameResult(parsed ? parsed->AsDict() : nullptr, text);
    const engine::Value* battle = map ? map->Find("Battle") : nullptr;
    const auto info = battle != nullptr ? battle->AsDict() : nullptr;
    const engine::Value* region = info ? info->Find("Territory") : nullptr;
    // The result has already been analysed by now; a push without a region only goes without the
    // log line and the popup.
    if (region == nullptr)
        return;
    engine::Log::Info("territory: the battle for region " + engine::Json::Write(*region) + " was settled at once");
    ZarnGUI::PageParam param;
    param.Set("regionId", engine::Value(static_cast<std::int32_t>(region->ToInt64())));
    ZarnGUI::PageMgr::ShowPopPage("PopPage_GameQuickOverTerritory", &param);
}

void TBGroupMgr::Clear() {
    Records().Clear();
}

void TBGroupMgr::OnDisconnected() {
    // The store is emptied before listeners hear of it, so a listener that reads the groups finds
    // none instead of stale ones.
    Clear();
    OnDisconnectEvent.Invoke();
}

void TBGroupMgr::OnReconnected() {
    // Fire and forget: CheckGroup handles the rejoining itself, and its answer is not used here.
    if (Level2::Exist())
        CheckGroup().Then([](const engine::Task<bool>&) {});
}

std::shared_ptr<TBGroup> TBGroupMgr::GetGroup(const std::string& groupId) const {
    const auto found = TBGroups.find(groupId);
    return found != TBGroups.end() ? found->second : nullptr;
}

std::shared_ptr<TBGroup> TBGroupMgr::GetMyGroup() const {
    // Membership is keyed by realtime client id, so before one has been assigned the player counts
    // as being in no group.
    if (!RealtimeMgr::Exist() || !RealtimeMgr::Inst()->ClientId)
        return nullptr;
    const std::string& me = *RealtimeMgr::Inst()->ClientId;
    // Walks the arrival order, not the map's sorted ids, so the earliest stored group wins if
    // several contain the player. An id without a record is skipped.
    for (const std::string& id : TBGroupOrder)
        if (const auto group = GetGroup(id); group && group->Contain(me))
            return group;
    return nullptr;
}

Realtime::GroupRecords<TBGroup> TBGroupMgr::Records() {
    // Pairs the map with the order vector so that both are changed together; altering only one
    // would leave ids without records, or records that GetMyGroup never visits.
    return {TBGroups, TBGroupOrder};
}

void TBGroupMgr::Store(std::shared_ptr<TBGroup> group) {
    Records().Store(std::move(group));
}

void TBGroupMgr::Drop(const std::string& groupId) {
    Records().Drop(groupId);
}

void TBGroupMgr::JoinTerritoryBattleGroup(std::string groupId, bool invite) {
    // The region must be read before groupId is moved into the join call below.
    const std::int32_t region = TBUtils::GroupId2Region(groupId);
    const std::string plane = RoomHelper::GetCurrentPlane(TBGroup::kGameMode, 0, 0, false, region);
    auto weapons = ProfileMgr::Get<WeaponProfile>();
    // Without a weapon profile the cannon and missile are sent as empty texts and the join still
    // goes ahead.
    engine::ValueDict actor = Realtime::GroupUtils::GetPlayerProperties(
        0, plane, weapons ? weapons->ActiveCannon() : "", weapons ? weapons->ActiveMissile() : "", 0);
    InstAC()
        ->LoginAndJoinGroup(std::move(groupId), std::move(actor), invite)
        .Then([](const engine::Task<CommandResult>& done) {
            const CommandResult& result = done.Result();
            if (const char* tip = JoinTip(result.Code())) {
                Tip(tip);
                return;
            }
            // Codes with neither a tip nor a blacklist meaning, such as a lost connection, end
            // here without a message.
            if (result.Code() != static_cast<std::int32_t>(GroupResult::InBlackList))
                return;
            // The warning page needs a remaining time, so a reply whose "endTime" is missing or
            // already past shows nothing.
            if (const auto seconds = KickoutSecondsLeft(result.Map()))
                ZarnGUI::ConfirmPage_BeKickout::ShowWarnPage(static_cast<float>(*seconds));
        });
}

std::optional<std::int64_t> TBGroupMgr::KickoutSecondsLeft(const engine::ValueDict& reply) {
    const engine::Value* end = reply.Find("endTime");
    if (end == nullptr || !end->IsInteger())
        return std::nullopt;
    // "endTime" is in seconds and the server clock in milliseconds, hence the division. With an
    // end of 1000 and a clock of 998300, 1.7 seconds remain and 2 is returned; at 1000000 or later
    // the result is empty.
    const double left = static_cast<double>(end->ToInt64()) - TimeManager::InstAC()->ServerTimestamp_MS() / 1000.0;
    if (left <= 0.0)
        return std::nullopt;
    return static_cast<std::int64_t>(std::ceil(left));
}

engine::Task<CommandResult> TBGroupMgr::LoginAndJoinGroup(std::string groupId, engine::ValueDict actorProperty,
                                                          bool invite) {
    if (auto failed = co_await EnsureLogin())
        co_return *failed;
    co_return co_await JoinGroup(std::move(groupId), std::move(actorProperty), invite);
}

engine::Task<CommandResult> TBGroupMgr::JoinGroup(std::string groupId, engine::ValueDict actorProperty, bool invite) {
    engine::ValueDict args;
    args.Set("gid", groupId);
    args.Set("actorProperty", engine::Value(std::make_shared<engine::ValueDict>(std::move(actorProperty))));
    // The key is sent only for an invitation; an ordinary join omits it rather than sending false.
    if (invite)
        args.Set("invite", true);
    const CommandResult result = co_await Send("JoinGroup_TB", std::move(args));
    // The reply is merged before the result is returned, so a caller resumes after the store and
    // its listeners have been updated.
    if (result.Success() && Exist())
        UpdateGroup(result.Map());
    co_return result;
}

engine::Task<CommandResult> TBGroupMgr::LeaveGroup() {
    // Unlike the other commands, a successful reply is not merged, so this call itself leaves the
    // stored groups as they were.
    co_return co_await Send("LeaveGroup_TB", std::nullopt);
}

engine::Task<CommandResult> TBGroupMgr::UpdateActorProperty(engine::ValueDict actorProperty) {
    engine::ValueDict args;
    // No group id goes along, so the server has to find the group from the connection itself.
    args.Set("actorProperty", engine::Value(std::make_shared<engine::ValueDict>(std::move(actorProperty))));
    const CommandResult result = co_await Send("UpdateActorProperty_TB", std::move(args));
    if (result.Success() && Exist())
        UpdateGroup(result.Map());
    co_return result;
}

engine::Task<CommandResult> TBGroupMgr::RemovePlayer(std::string kickClientId) {
    engine::ValueDict args;
    args.Set("kid", kickClientId);
    // The kicker's own identity and team title accompany the request; without a user id or team
    // profile they fall back to an empty text and 0.
    args.Set("uid", Identifys::UserId().value_or(std::string()));
    auto team = ProfileMgr::TeamProfile();
    args.Set("tt", team ? team->Myself.TeamTitle : 0);
    const CommandResult result = co_await Send("KickInGroup_TB", std::move(args));
    if (result.Success() && Exist())
        UpdateGroup(result.Map());
    co_return result;
}

engine::Task<bool> TBGroupMgr::CheckGroup() {
    const CommandResult result = co_await Send("GetTBGroup", std::nullopt);
    if (!result.Success() || !result.ContainsKey("group"))
        co_return false;
    // This record is only a temporary carrier for the room details and is never put in the store.
    // A "group" that is no dictionary gives null and ends as false below.
    const auto group = TBGroup::FromDictionary(result.Item("group").AsDict());
    // A group has a room id only once its battle has begun, so without one there is nothing to
    // enter.
    if (!group || !group->RoomId())
        co_return false;
    RoomHelper::SetCurrentScene();
    const std::string address = group->RoomAddress().value_or(std::string());
    // Rejoining is tried first, for a player who was already in the room; only when that fails is
    // the room joined or created with the server's room data.
    if (co_await RoomClient::ConnectToRoomAndRejoinRoomAsync(address, RoomHelper::Port, *group->RoomId(), false))
        co_return true;
    if (!co_await RoomHelper::JoinOrCreateRoom(address, *group->RoomId(), group->RoomData().value_or(std::string()),
                                               true))
        ZarnGUI::PageHepler::ShowRoomDisconnectPage(true);
    // True says that a running battle was found, not that entering succeeded: it is also returned
    // after the disconnect page has been shown.
    co_return true;
}

// The command and arguments are taken by value because a coroutine keeps its parameters in its own
// frame, whereas a reference could dangle once the caller's temporaries are gone.
engine::Task<CommandResult> TBGroupMgr::Send(std::string cmd, std::optional<engine::ValueDict> args) {
    if (!RealtimeMgr::Exist())
        co_return CommandResult(static_cast<std::int32_t>(GroupResult::NotConnected), kNotConnected);
    const Realtime::Realtime::Result result =
        co_await RealtimeMgr::Inst()->Connection().RunCommandAsync(cmd, std::move(args));
    // An absent result becomes NotConnected, so callers handle a dropped connection like any other
    // failed reply.
    co_return result ? *result : CommandResult(static_cast<std::int32_t>(GroupResult::NotConnected), kNotConnected);
}

engine::Task<std::optional<CommandResult>> TBGroupMgr::EnsureLogin() {
    if (!RealtimeMgr::Exist())
        co_return CommandResult(-1, kNotConnected);
    RealtimeMgr& manager = *RealtimeMgr::Inst();
    if (manager.IsLogin())
        co_return std::nullopt;
    // An existing client id is used again, since groups list members by that id and a new one
    // would no longer match the player's entry.
    const int code = co_await manager.LoginClientAsync(manager.ClientId.value_or(manager.MakeClientId()));
    if (code != 0)
        co_return CommandResult(-1, kNotConnected);
    co_return std::nullopt;
}

} // namespace Zarn
