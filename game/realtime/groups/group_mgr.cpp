/*
 * Runs the player's group life on the realtime channel: the lobby's list of open groups, the
 * current group, and the way from a match into a battle room. Requests go out through Send, and
 * their replies are applied to CurrentGroup after the wait; server pushes reach the same state
 * through OnCommand. The LoginAnd methods put EnsureLogin in front of the plain request. When a
 * match starts, the group is copied to MatchedGroup before PrepareStartGame leaves it and joins
 * the room. After each wait the code checks that the manager still exists before it touches its
 * members.
 */
#include "game/realtime/groups/group_mgr.h"

#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/room_helper.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/realtime/groups/group_utils.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <random>

namespace Zarn::Realtime {
namespace {

constexpr const char* kNotConnected = "未连接上";

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which bytes above 127 would be as signed char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Without a tips manager the tip is dropped.
void Tip(const char* key) {
    if (ZarnGUI::TipsMgr* tips = ZarnGUI::TipsMgr::Inst())
        tips->Create(key, engine::Color::Clear());
}

std::string RegionName() {
    return GameConfig::Region() == ServerRegion::China ? "China" : "Global";
}

} // namespace

// Each handler added here needs its match in Release, with the same object and method, or the
// static events would keep calling a released manager.
void GroupMgr::Construct() {
    RealtimeMgr::OnCommandReceived.Add({this, &GroupMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Add({this, &GroupMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Add({this, &GroupMgr::OnReconnected});
}

void GroupMgr::Release() {
    // The reply to this last request may come after the manager is gone; its callback checks
    // Exist() before it changes anything.
    UnSubs();
    RealtimeMgr::OnCommandReceived.Remove({this, &GroupMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Remove({this, &GroupMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Remove({this, &GroupMgr::OnReconnected});
    OnGroupListUpdateEvent.Clear();
    OnGroupUpdateEvent.Clear();
    // A negative time means that no unfreeze is waiting.
    _unfreezeAt = -1.0;
}

// Forgets the lists and the current group but keeps _subscribed and MatchedGroup: the first tells
// OnReconnected whether to subscribe again, the second still describes the group of the last
// started match.
void GroupMgr::Clear() {
    _groups.clear();
    DisplayGroups.clear();
    CurrentGroup.reset();
}

void GroupMgr::OnDisconnected() {
    // State is cleared before the event, so listeners already see no group and an empty list.
    Clear();
    OnDisconnectEvent.Invoke();
}

void GroupMgr::OnReconnected() {
    // The result needs no handling here, since SubsGroup itself refreshes the list on success.
    // After a failure the flag stays set, and the next reconnect tries again.
    if (_subscribed)
        SubsGroup().Then([](const engine::Task<CommandResult>&) {});
}

engine::Task<CommandResult> GroupMgr::SubsGroup() {
    engine::ValueDict args;
    args.Set("lobby", std::string(LobbyName));
    const CommandResult result = co_await Send("SubscribeGroup", std::move(args));
    // The manager can be released while the reply is on its way, so Exist() is asked after the
    // wait and before any member is written.
    if (result.Success() && Exist()) {
        _subscribed = true;
        // A reply without "groups" passes a null value, which changes no entry but still rebuilds
        // the list and raises its event.
        UpdateDisplayGroups(result.ContainsKey("groups") ? result.Item("groups") : engine::Value());
    }
    co_return result;
}

engine::Task<CommandResult> GroupMgr::LoginAndSubs() {
    // EnsureLogin returns a value only on failure, and that failure becomes the result of the
    // whole call.
    if (auto failed = co_await EnsureLogin())
        co_return *failed;
    co_return co_await SubsGroup();
}

void GroupMgr::UnSubs() {
    if (!RealtimeMgr::Exist())
        return;
    engine::ValueDict args;
    args.Set("lobby", std::string(LobbyName));
    RealtimeMgr::Inst()
        ->Connection()
        .RunCommandAsync("UnSubscribeGroup", std::move(args))
        .Then([this](const engine::Task<Realtime::Result>& done) {
            const auto result = done.Result();
            // The flag and lists change only once the server has agreed. If the command could not
            // go out or was refused, the subscription still counts and is renewed on reconnect.
            if (!result || !result->Success() || !Exist())
                return;
            _subscribed = false;
            _groups.clear();
            DisplayGroups.clear();
            OnGroupListUpdateEvent.Invoke();
        });
}

engine::Task<CommandResult> GroupMgr::SendToChannel(std::string msg) {
    engine::ValueDict args;
    args.Set("declarInfo", engine::Value(std::make_shared<engine::ValueDict>(GroupUtils::GetInvitationInfo(msg))));
    co_return co_await Send("BroadcastToChannel", std::move(args));
}

// Takes two shapes. A map is a partial change by group id: with {"a": null, "b": {...}}, a is
// removed, b is updated or added, and a known c stays as it is. A list is the full state and
// replaces everything known.
void GroupMgr::UpdateDisplayGroups(const engine::Value& groups) {
    if (const auto map = groups.AsDict()) {
        for (const auto& entry : *map) {
            const auto dict = entry.value.AsDict();
            if (!dict) {
                _groups.erase(entry.key);
            } else if (const auto found = _groups.find(entry.key); found != _groups.end()) {
                // The existing object is updated in place, so pages that hold its pointer see the
                // new values.
                found->second->UpdateFrom(dict);
            } else {
                _groups[entry.key] = std::shared_ptr<DisplayGroup>(DisplayGroup::FromDictionary(dict));
            }
        }
    } else if (const auto list = groups.AsList()) {
        _groups.clear();
        for (const engine::Value& item : *list)
            if (const auto dict = item.AsDict()) {
                auto group = std::shared_ptr<DisplayGroup>(DisplayGroup::FromDictionary(dict));
                // List entries carry their id inside, so the key comes from the group just read; a
                // later entry with the same id replaces the earlier one.
                _groups[group->Id] = group;
            }
    }
    // DisplayGroups is the sorted view of _groups and shares its objects. It is rebuilt after each
    // change, so entries put into it directly would be lost.
    DisplayGroups.clear();
    for (const auto& [id, group] : _groups)
        DisplayGroups.push_back(group);
    // Oldest first. A group without a posting time reads as 0 and goes to the front; the order of
    // equal times is not fixed.
    std::ranges::sort(DisplayGroups, {}, [](const auto& group) { return group->CreateAt(); });
    OnGroupListUpdateEvent.Invoke();
}

// Ends the cancel freeze begun by the "preparetostartgame" push. If that push came at 100 s, the
// first frame at or after 100 plus kCancelFreezeSeconds allows cancelling again.
void GroupMgr::OnFrame() {
    if (_unfreezeAt >= 0.0 && engine::Time::RealTimeSinceStartup() >= _unfreezeAt) {
        // Reset first so the unfreeze happens once; if the group has gone meanwhile, only the
        // timer is dropped.
        _unfreezeAt = -1.0;
        if (CurrentGroup)
            CurrentGroup->Cancelable = true;
    }
}

std::string GroupMgr::NewGroupId() {
    // The generator is seeded once and kept, so later calls continue its sequence instead of
    // starting anew.
    static std::mt19937_64 random{std::random_device{}()};
    static const char* const kDigits = "0123456789abcdef";
    std::string id;
    // Makes 32 lower-case hex digits. As 16 divides the generator's range evenly, the remainder
    // favours no digit.
    for (int i = 0; i < 32; ++i)
        id += kDigits[random() % 16];
    return id;
}

// Without a group, a realtime manager or a client id the answer is false.
bool GroupMgr::IsMasterUser() const {
    return CurrentGroup && RealtimeMgr::Exist() && RealtimeMgr::Inst()->ClientId &&
           CurrentGroup->IsMaster(*RealtimeMgr::Inst()->ClientId);
}

// The common way out for requests whose reply matters. A missing realtime manager and a link that
// is down both end as a NotConnected result, so callers only need to look at Success().
engine::Task<CommandResult> GroupMgr::Send(std::string cmd, std::optional<engine::ValueDict> args) {
    if (!RealtimeMgr::Exist())
        co_return CommandResult(static_cast<std::int32_t>(GroupResult::NotConnected), kNotConnected);
    const Realtime::Result result = co_await RealtimeMgr::Inst()->Connection().RunCommandAsync(cmd, std::move(args));
    // A command that could not go out (the link is down) has no reply: a failure to callers.
    co_return result ? *result : CommandResult(static_cast<std::int32_t>(GroupResult::NotConnected), kNotConnected);
}

// An empty return means logged in and ready to send; a value is the failure to hand on to the
// caller.
engine::Task<std::optional<CommandResult>> GroupMgr::EnsureLogin() {
    if (!RealtimeMgr::Exist())
        co_return CommandResult(static_cast<std::int32_t>(GroupResult::NotConnected), kNotConnected);
    RealtimeMgr& manager = *RealtimeMgr::Inst();
    if (manager.IsLogin())
        co_return std::nullopt;
    // A client id already in use is kept for the new login. Group members and the master are keyed
    // by this id, so a different one would no longer match the player's entry.
    const int code = co_await manager.LoginClientAsync(manager.ClientId.value_or(manager.MakeClientId()));
    if (code != 0)
        co_return CommandResult(code, kNotConnected);
    co_return std::nullopt;
}

// Brings the group in a reply into CurrentGroup but never creates one: if the player left during
// the wait, a late reply does not bring the group back. UpdateFrom also ignores a reply about
// another group.
void GroupMgr::ApplyGroup(const CommandResult& result) {
    if (!result.Success() || !result.ContainsKey("group"))
        return;
    const auto group = result.Item("group").AsDict();
    if (group && CurrentGroup)
        CurrentGroup->UpdateFrom(group);
    if (CurrentGroup)
        OnGroupUpdateEvent.Invoke();
}

engine::Task<CommandResult> GroupMgr::CreateGroup(std::string groupId, std::int32_t gameMode, std::int32_t actMode,
                                                  engine::ValueDict actorProperty, engine::ValueDict extra) {
    // Refused before anything is sent, so the present group has to be left or closed first.
    if (CurrentGroup)
        co_return CommandResult(kAlreadyInGroup, "已在群组中");
    // These keys are set after the caller filled extra and so replace values of the same name
    // there.
    extra.Set("gid", groupId);
    extra.Set("lobby", std::string(LobbyName));
    extra.Set("host", UserProfile::Inst().HostNameMd5());
    extra.Set("gameMode", gameMode);
    extra.Set("actMode", actMode);
    extra.Set("region", RegionName());
    extra.Set("gameVersion", GameConfig::Version());
    extra.Set("actorProperty", engine::Value(std::make_shared<engine::ValueDict>(std::move(actorProperty))));
    const engine::Value* createOnly = extra.Find("createOnly");
    // Only an explicit false asks to join an existing group; a missing key, true or a value that
    // is no bool means plain creation. It is worked out in its own statement because createOnly
    // points into extra, which the next call moves from.
    const bool joinOrCreate = createOnly != nullptr && createOnly->Is<bool>() && !createOnly->Get<bool>();
    const CommandResult result = co_await Send(joinOrCreate ? "JoinOrCreateGroup" : "CreateGroup", std::move(extra));
    if (result.Success() && Exist()) {
        // A success without a group map leaves CurrentGroup null, as FromDictionary returns null
        // for a null map.
        CurrentGroup = result.ContainsKey("group") ? Group::FromDictionary(result.Item("group").AsDict()) : nullptr;
        // The copy from the previous match no longer applies once a new group is made.
        MatchedGroup.reset();
        OnGroupUpdateEvent.Invoke();
    }
    co_return result;
}

engine::Task<CommandResult> GroupMgr::LoginAndCreateGroup(std::string groupId, std::int32_t gameMode,
                                                          std::int32_t actMode, engine::ValueDict actorProperty,
                                                          engine::ValueDict extra) {
    if (auto failed = co_await EnsureLogin())
        co_return *failed;
    co_return co_await CreateGroup(std::move(groupId), gameMode, actMode, std::move(actorProperty), std::move(extra));
}

engine::Task<CommandResult> GroupMgr::LoginAndCreateGroupAndStart(std::string groupId, std::int32_t gameMode,
                                                                  std::int32_t actMode, engine::ValueDict actorProperty,
                                                                  engine::ValueDict extra) {
    const CommandResult created =
        co_await LoginAndCreateGroup(std::move(groupId), gameMode, actMode, std::move(actorProperty), std::move(extra));
    // Without a group there is nothing to start, so a failed login or creation is returned and no
    // startMatch goes out.
    if (!created.Success())
        co_return created;
    co_return co_await StartMatch();
}

engine::Task<CommandResult> GroupMgr::JoinGroup(std::string groupId, engine::ValueDict actorProperty, std::uint8_t camp,
                                                bool invite) {
    if (CurrentGroup)
        co_return CommandResult(kAlreadyInGroup, "已在群组中");
    engine::ValueDict args;
    args.Set("gid", groupId);
    args.Set("actorProperty", engine::Value(std::make_shared<engine::ValueDict>(std::move(actorProperty))));
    // Camp 0 stands for no choice and is left out of the request, as is invite when false.
    if (camp != 0)
        args.Set("camp", camp);
    if (invite)
        args.Set("invite", true);
    const CommandResult result = co_await Send("joinGroup", std::move(args));
    if (result.Success() && Exist()) {
        // The group comes from the reply alone, so members who were there before are known at once
        // without waiting for a push.
        CurrentGroup = result.ContainsKey("group") ? Group::FromDictionary(result.Item("group").AsDict()) : nullptr;
        MatchedGroup.reset();
        OnGroupUpdateEvent.Invoke();
    }
    co_return result;
}

engine::Task<CommandResult> GroupMgr::LoginAndJoinGroup(std::string groupId, engine::ValueDict actorProperty,
                                                        std::uint8_t camp, bool invite) {
    if (auto failed = co_await EnsureLogin())
        co_return *failed;
    co_return co_await JoinGroup(std::move(groupId), std::move(actorProperty), camp, invite);
}

engine::Task<CommandResult> GroupMgr::UpdateActorProperty(engine::ValueDict actorProperty) {
    engine::ValueDict args;
    args.Set("actorProperty", engine::Value(std::make_shared<engine::ValueDict>(std::move(actorProperty))));
    const CommandResult result = co_await Send("updateActorProperty", std::move(args));
    // The caller gets the result even if the manager has gone; only the update of its state is
    // skipped.
    if (Exist())
        ApplyGroup(result);
    co_return result;
}

engine::Task<CommandResult> GroupMgr::Ready(bool ready) {
    engine::ValueDict property;
    // "42" is the text form of the key that Group::IsReady reads, so the two must change together.
    // The flag shows locally once the reply or a push brings the group back.
    property.Set("42", ready);
    return UpdateActorProperty(std::move(property));
}

engine::Task<CommandResult> GroupMgr::StartMatch() {
    const CommandResult result = co_await Send("startMatch", std::nullopt);
    if (Exist())
        ApplyGroup(result);
    co_return result;
}

engine::Task<CommandResult> GroupMgr::RemovePlayer(std::string kickClientId) {
    engine::ValueDict args;
    args.Set("kid", kickClientId);
    const CommandResult result = co_await Send("KickInGroup", std::move(args));
    if (Exist())
        ApplyGroup(result);
    co_return result;
}

// Shared by leaving and closing. A reply that carries a group means the player is still in one,
// and it is updated or adopted; otherwise the group is dropped. One of the two events is raised
// accordingly, and a failed request changes nothing.
void GroupMgr::AfterLeave(const CommandResult& result) {
    if (!result.Success())
        return;
    const auto group = result.ContainsKey("group") ? result.Item("group").AsDict() : nullptr;
    if (group) {
        if (CurrentGroup)
            CurrentGroup->UpdateFrom(group);
        else
            CurrentGroup = Group::FromDictionary(group);
        OnGroupUpdateEvent.Invoke();
        return;
    }
    // Reset comes before the event so that listeners find no current group.
    CurrentGroup.reset();
    OnLeaveGroupEvent.Invoke();
}

engine::Task<CommandResult> GroupMgr::LeaveGroup(bool forBattle) {
    engine::ValueDict args;
    args.Set("forBattle", forBattle);
    const CommandResult result = co_await Send("LeaveGroup", std::move(args));
    if (Exist())
        AfterLeave(result);
    co_return result;
}

engine::Task<CommandResult> GroupMgr::CloseGroup() {
    const CommandResult result = co_await Send("CloseGroup", std::nullopt);
    if (Exist())
        AfterLeave(result);
    co_return result;
}

void GroupMgr::ChatInGroup(const std::string& text) {
    if (!RealtimeMgr::Exist())
        return;
    auto chat = std::make_shared<engine::ValueDict>();
    // The keys "n" and "c" are the ones OnCommand reads back from a chat push. The command is sent
    // without waiting for a reply, so a message that fails to go out is not reported.
    chat->Set("n", UserProfile::Inst().UserAlias());
    chat->Set("c", text);
    engine::ValueDict args;
    args.Set("chat", engine::Value(chat));
    RealtimeMgr::Inst()->Connection().RunCommand("ChatInGroup", std::move(args));
}

// Gathers the player's plane, weapons and properties, then creates the group and, with autoStart,
// starts the match as well. An empty plane or group id is filled in here.
engine::Task<CommandResult> GroupMgr::GroupAutoMatch(std::int32_t gameMode, std::int32_t actMode, std::int32_t stage,
                                                     bool isFriendlyBattle, bool autoStart, std::string groupId,
                                                     std::string plane, engine::ValueDict extra) {
    if (plane.empty())
        plane = RoomHelper::GetCurrentPlane(gameMode, actMode, stage, autoStart, 0);
    auto weapons = ProfileMgr::Get<WeaponProfile>();
    // Without a weapon profile the cannon and missile are passed as empty names.
    engine::ValueDict actor =
        GroupUtils::GetPlayerProperties(stage, plane, weapons ? weapons->ActiveCannon() : "",
                                        weapons ? weapons->ActiveMissile() : "", static_cast<std::uint8_t>(actMode));
    if (groupId.empty())
        groupId = NewGroupId();
    extra.Set("friendlyBattle", isFriendlyBattle);
    extra.Set("autoStart", autoStart);
    extra.Set("region", RegionName());
    GroupMgr& manager = *GroupMgr::InstAC();
    // In the hangar no page takes a touch while the group is made; whatever the result, input
    // comes back.
    const bool inHangar = Level2::Exist();
    if (inHangar)
        ZarnGUI::PageHepler::SetInputEnabled(false);
    // Only the chosen branch runs, so exactly one group request sequence is started.
    const CommandResult result =
        autoStart ? co_await manager.LoginAndCreateGroupAndStart(std::move(groupId), gameMode, actMode,
                                                                 std::move(actor), std::move(extra))
                  : co_await manager.LoginAndCreateGroup(std::move(groupId), gameMode, actMode, std::move(actor),
                                                         std::move(extra));
    // inHangar recalls that this call blocked the input, and the second check covers a scene
    // change during the wait: outside the hangar the page input is not touched.
    if (inHangar && Level2::Exist())
        ZarnGUI::PageHepler::SetInputEnabled(true);
    co_return result;
}

engine::Task<CommandResult> GroupMgr::JoinGroupMatch(std::string groupId, std::int32_t actMode, std::int32_t stage,
                                                     std::uint8_t camp, bool invite, std::string plane) {
    auto weapons = ProfileMgr::Get<WeaponProfile>();
    engine::ValueDict actor =
        GroupUtils::GetPlayerProperties(stage, plane, weapons ? weapons->ActiveCannon() : "",
                                        weapons ? weapons->ActiveMissile() : "", static_cast<std::uint8_t>(actMode));
    // In the hangar the join blocks input while it runs and ends with a tip; elsewhere (the rejoin
    // after a battle, following the group master) it says nothing.
    const bool inHangar = Level2::Exist();
    if (inHangar)
        ZarnGUI::PageHepler::SetInputEnabled(false);
    const CommandResult result =
        co_await GroupMgr::InstAC()->LoginAndJoinGroup(std::move(groupId), std::move(actor), camp, invite);
    // Both must hold: a join begun elsewhere never blocked input, and one whose hangar has since
    // closed has no page to unblock or to show a tip on.
    if (!inHangar || !Level2::Exist())
        co_return result;
    ZarnGUI::PageHepler::SetInputEnabled(true);
    // Codes without a case, such as NotConnected, give no tip; the caller still gets the result.
    switch (static_cast<GroupResult>(result.Code())) {
    case GroupResult::Success:
        Tip("JoinGroupSuccessful");
        break;
    case GroupResult::GroupNotExist:
        Tip("JoinRoomFailedTip2");
        break;
    case GroupResult::GroupIsFull:
        Tip("JoinRoomFailedTip1");
        break;
    case GroupResult::GroupIsMatching:
        Tip("JoinRoomFailedTip4");
        break;
    case GroupResult::InGroupExclude:
        Tip("UnableJoinRoomAgainTip");
        break;
    default:
        break;
    }
    co_return result;
}

// Goes through LoginAndCreateGroup and so fails with kAlreadyInGroup while CurrentGroup is still
// set.
engine::Task<CommandResult> GroupMgr::Rematch(std::string groupId, std::int32_t gameMode, std::int32_t actMode,
                                              std::string plane, std::int32_t stage, std::uint8_t camp,
                                              bool isFriendlyBattle, std::int32_t rematchLeftTime) {
    auto weapons = ProfileMgr::Get<WeaponProfile>();
    engine::ValueDict actor =
        GroupUtils::GetPlayerProperties(stage, plane, weapons ? weapons->ActiveCannon() : "",
                                        weapons ? weapons->ActiveMissile() : "", static_cast<std::uint8_t>(actMode));
    engine::ValueDict extra;
    extra.Set("friendlyBattle", isFriendlyBattle);
    extra.Set("region", RegionName());
    extra.Set("rematch", true);
    extra.Set("rematchLeftTime", rematchLeftTime);
    // The explicit false makes CreateGroup send JoinOrCreateGroup, so an existing group with this
    // id is not an obstacle to the rematch.
    extra.Set("createOnly", false);
    // Unlike in JoinGroup, camp is sent even when it is 0.
    extra.Set("camp", camp);
    co_return co_await GroupMgr::InstAC()->LoginAndCreateGroup(std::move(groupId), gameMode, actMode, std::move(actor),
                                                               std::move(extra));
}

void GroupMgr::CancelMatch() {
    // Cancelling is open only while the group is neither frozen by "preparetostartgame" nor
    // already matched; otherwise the call does nothing.
    if (!CurrentGroup || !CurrentGroup->Cancelable || CurrentGroup->MatchSuccess || !RealtimeMgr::Exist())
        return;
    RealtimeMgr::Inst()
        ->Connection()
        .RunCommandAsync("cancelMatch")
        .Then([this](const engine::Task<Realtime::Result>& done) {
            const auto result = done.Result();
            // All is checked again, as the group may have been left or the manager released before
            // the reply. If another group has taken its place, the id check in UpdateFrom turns
            // the reply away.
            if (result && result->Success() && Exist() && CurrentGroup && result->ContainsKey("group"))
                CurrentGroup->UpdateFrom(result->Item("group").AsDict());
        });
}

void GroupMgr::ReayToStart(const std::string& gid) {
    if (!RealtimeMgr::Exist())
        return;
    engine::ValueDict args;
    args.Set("gid", gid);
    RealtimeMgr::Inst()->Connection().RunCommand("ReadyToStart", std::move(args));
}

void GroupMgr::PrepareStartGame(const std::string& server, const std::string& roomName, const std::string& roomData,
                                std::int64_t expireAt, const std::optional<std::string>& groupId, bool encrypt,
                                bool needLogout) {
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->Reset();
    // The battle waits until the versus page has played its countdown.
    if (ZarnGUI::PageMgr::IsPageActive("PopPage_Versus"))
        GameRoomMgr::Inst()->SetCanLoadBattlefield(false);
    // A group id such as "TerritoryBattle_12" marks a battle whose group is not left and whose
    // room is not saved as the last one.
    const bool territory = groupId && groupId->starts_with("TerritoryBattle_");
    if (!territory) {
        // Not awaited, so joining the room does not depend on the reply. Once the reply comes,
        // AfterLeave drops CurrentGroup, which is why OnCommand has copied it to MatchedGroup
        // beforehand.
        LeaveGroup(true).Then([](const engine::Task<CommandResult>&) {});
        RoomHelper::SaveLastRoom(server, roomName, expireAt);
    }
    // Keeps the room's data in the manager beyond this call, whether or not the join succeeds.
    _started = StartedRoom{server, roomName, roomData, expireAt, encrypt};
    RoomHelper::JoinOrCreateRoom(server, roomName, roomData, encrypt)
        .Then([needLogout](const engine::Task<bool>& joined) {
            if (!joined.Result()) {
                engine::Log::Warning("StartGame: the matched battle room could not be joined");
                ZarnGUI::PageHepler::ShowRoomDisconnectPage(needLogout);
            }
        });
}

// Handles the server's pushes by their "cmd"; one without a text "cmd" or with an unknown name is
// ignored.
void GroupMgr::OnCommand(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>())
        return;
    // The name is compared in lower case, so "UpdateGroup" and "updateGroup" are the same push.
    // New names added below must be written in lower case to match.
    const std::string name = Lower(cmd->Get<std::string>());
    if (name == "updatedisplaygroups") {
        const engine::Value* groups = map.Find("groups");
        UpdateDisplayGroups(groups != nullptr ? *groups : engine::Value());
    } else if (name == "updategroup") {
        const engine::Value* group = map.Find("group");
        if (const auto dict = group ? group->AsDict() : nullptr) {
            // With no current group, as after a disconnect, the push itself restores it; otherwise
            // it has to carry the current id to be applied.
            if (CurrentGroup)
                CurrentGroup->UpdateFrom(dict);
            else
                CurrentGroup = Group::FromDictionary(dict);
        } else {
            // A push without a group map means the group is over for this player. The tip is shown
            // only when "dismiss" is 1.
            const engine::Value* dismiss = map.Find("dismiss");
            if (dismiss && dismiss->IsInteger() && dismiss->ToInt64() == 1)
                Tip("GroupDismissed");
            CurrentGroup.reset();
        }
        // Raised in both cases, so listeners must expect CurrentGroup to be null.
        OnGroupUpdateEvent.Invoke();
    } else if (name == "updategroupchat") {
        // Without a group or a listener there is nobody to show the message to, and the rest is
        // skipped.
        if (!CurrentGroup || OnChatEvent.Count() == 0)
            return;
        const engine::Value* group = map.Find("group");
        const auto inner = group ? group->AsDict() : nullptr;
        const auto chat = inner && inner->Find("chat") ? inner->At("chat").AsDict() : nullptr;
        if (!chat)
            return;
        const engine::Value* nick = chat->Find("n");
        const engine::Value* text = chat->Find("c");
        // A missing nickname is passed on as absent, while a missing text becomes an empty string.
        OnChatEvent.Invoke(nick && nick->Is<std::string>() ? std::optional(nick->Get<std::string>()) : std::nullopt,
                           text && text->Is<std::string>() ? text->Get<std::string>() : std::string());
    } else if (name == "kickedout") {
        Tip("KickedOutFromGroup");
    } else if (name == "preparetostartgame") {
        if (!CurrentGroup) {
            engine::Log::Error("匹配成功准备开始游戏了,但是当前群组为空");
            return;
        }
        // The match is about to start: cancelling is frozen and readiness confirmed. The freeze
        // ends by itself in OnFrame if no "startgame" follows in time.
        CurrentGroup->Cancelable = false;
        const engine::Value* gid = map.Find("gid");
        // A push without a text "gid" is answered with the current group's own id.
        ReayToStart(gid && gid->Is<std::string>() ? gid->Get<std::string>() : CurrentGroup->Id);
        _unfreezeAt = engine::Time::RealTimeSinceStartup() + kCancelFreezeSeconds;
    } else if (name == "startgame") {
        // The cup's own groups take their battle's start themselves.
        if (CLGroupMgr::Exist() && (CLGroupMgr::Inst()->CurrentGroup || CLGroupMgr::Inst()->CurrentCLGroup))
            return;
        // Stops the timer so that OnFrame does not make a matched group cancellable again.
        _unfreezeAt = -1.0;
        if (CurrentGroup) {
            // The flag is set before the copy so that MatchedGroup carries it too, and the copy is
            // made before PrepareStartGame, whose leave request ends CurrentGroup.
            CurrentGroup->MatchSuccess = true;
            // The copy has its own fields and member table but shares the maps held by pointer,
            // such as RawDict.
            MatchedGroup = std::make_unique<Group>(*CurrentGroup);
        }
        engine::Log::Info("StartGame " + engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(map))));
        // A missing or non-text key gives an empty string, so a push with gaps still reaches
        // PrepareStartGame.
        auto text = [&](const char* key) {
            const engine::Value* value = map.Find(key);
            return value && value->Is<std::string>() ? value->Get<std::string>() : std::string();
        };
        const engine::Value* expire = map.Find("expireAt");
        const engine::Value* group = map.Find("groupId");
        const engine::Value* encrypt = map.Find("encrypt");
        // The remaining gaps also get defaults: expiry 0, no group id and no encryption. Without a
        // group id the battle counts as an ordinary one, so the group is left and the room saved.
        PrepareStartGame(text("server"), text("roomId"), text("data"),
                         expire && expire->IsInteger() ? expire->ToInt64() : 0,
                         group && group->Is<std::string>() ? std::optional(group->Get<std::string>()) : std::nullopt,
                         encrypt && encrypt->Is<bool>() && encrypt->Get<bool>(), false);
    }
}

} // namespace Zarn::Realtime
