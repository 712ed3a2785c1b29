/*
 * Receives the realtime server's pushes, picks an action by the lower-cased "cmd" and carries it
 * out through the game-server requests, profiles and handlers. Pushes about player data are first
 * checked against the sequence number the client holds, and mail syncs are put off through
 * TimeSlice(). Separately, OnFrame() compares the team last reported with the player's present one
 * and sends a join or leave when they differ. OnDisconnected() resets that memory, so the team is
 * reported again after the next login.
 */
#include "game/realtime/push/data_sync_mgr.h"

#include "engine/math/random.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/mail_handler.h"
#include "game/mail/sys_mail_handler.h"
#include "game/net/async_json_rpc.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/script/script_env_manager.h"
#include "game/social/chat/chat_profile.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/teams/mail/team_mail_handler.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>
#include <cctype>

namespace Zarn::Realtime {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Sent without waiting: the reply layer imports the answer like any other.
void Request(std::string method, std::vector<engine::Value> values = {}) {
    AsyncJsonRPC::Request(std::move(method), std::move(values)).Then([](const engine::Task<JsonRPCResult>&) {});
}

// The comparison is strict: with 40 held by the client, a push numbered 40 is dropped and one
// numbered 41 is applied.
bool Newer(const engine::ValueDict& map) {
    return RealtimeMgr::GetSN(map) > UserProfile::Inst()._sn();
}

} // namespace

void DataSyncMgr::Construct() {
    RealtimeMgr::OnCommandReceived += {this, &DataSyncMgr::ProcessCmdInMainThread};
    RealtimeMgr::OnDisconnectedEvent += {this, &DataSyncMgr::OnDisconnected};
}

// Mirrors Construct(), pair by pair, so no delegate to this object stays registered.
void DataSyncMgr::Release() {
    RealtimeMgr::OnCommandReceived -= {this, &DataSyncMgr::ProcessCmdInMainThread};
    RealtimeMgr::OnDisconnectedEvent -= {this, &DataSyncMgr::OnDisconnected};
}

void DataSyncMgr::OnFrame() {
    // Login is checked before the teams are compared, because commands are dropped while the link
    // is not online. Recording the team id without this check would mark it as reported although
    // nothing was sent.
    if (!RealtimeMgr::Exist() || !RealtimeMgr::Inst()->IsLogin())
        return;
    const UserProfile& user = UserProfile::Inst();
    // _teamId is the team last reported, not a copy of the profile. Going from 0 to 12 sends a
    // join and stores 12; while the profile stays at 12, later frames send nothing.
    if (_teamId == user.TeamId())
        return;
    if (user.InTeam())
        JoinTeam();
    else
        LeftTeam();
    _teamId = user.TeamId();
}

void DataSyncMgr::JoinTeam() {
    if (!RealtimeMgr::Exist())
        return;
    engine::ValueDict args;
    args.Set("host", UserProfile::Inst().HostNameMd5());
    args.Set("tid", UserProfile::Inst().TeamId());
    RealtimeMgr::Inst()->Connection().RunCommand("joinTeam", std::move(args));
}

void DataSyncMgr::LeftTeam() {
    if (!RealtimeMgr::Exist())
        return;
    engine::ValueDict args;
    args.Set("host", UserProfile::Inst().HostNameMd5());
    RealtimeMgr::Inst()->Connection().RunCommand("leftTeam", std::move(args));
}

void DataSyncMgr::OnDisconnected() {
    // Zero stands for "nothing reported on this link", which makes OnFrame() see a difference for
    // a player with a team once the link is logged in again.
    _teamId = 0;
}

// The name is the key for merging: requests under different names wait independently, and a second
// one under a waiting name is dropped together with its action and delay.
void DataSyncMgr::TimeSlice(const std::string& name, Action action, float maxDelay) {
    if (_sliceCmds.contains(name))
        return;
    _sliceCmds.insert(name);
    // A maxDelay of 3 gives a delay between 0.5 and 3 s. One of 0.2 would put the upper end below
    // the lower, so any value under 1 is replaced by 5.
    const float delay = engine::Random::Shared().Range(0.5f, maxDelay < 1.0f ? 5.0f : maxDelay);
    Invoke("TimeSlice_" + name, delay, [this, name, action = std::move(action)] {
        // Erased before the action runs, so a request made during the action, or after it, starts
        // a new wait instead of being taken for a duplicate.
        _sliceCmds.erase(name);
        if (action)
            action();
    });
}

void DataSyncMgr::ProcessCmdInMainThread(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>())
        return;
    // The comparisons below are against lower-case names, so a new command must be added in lower
    // case too.
    const std::string name = Lower(cmd->Get<std::string>());
    if (name == "syncteam") {
        if (!Newer(map))
            return;
        // Params in the push are handed on unchanged to SyncTeam; without them the team is fetched
        // through GetTeam.
        if (const engine::Value* params = map.Find("params"))
            Request("TeamLogic:SyncTeam", {*params});
        else
            Request("TeamLogic:GetTeam");
    } else if (name == "jsonrpc") {
        if (!Newer(map))
            return;
        const engine::Value* data = map.Find("data");
        if (data == nullptr)
            return;
        // The reply may come as JSON text or as a dictionary; data of another kind is ignored.
        if (data->Is<std::string>()) {
            RPCResultProcesser::Process(nullptr, JsonRPCResult(data->Get<std::string>()));
        } else if (const auto dict = data->AsDict()) {
            // Works on a copy so that a missing "_sn" can be filled in from the push itself. The
            // import then sees the same number that Newer() has just compared; a number already in
            // the reply is kept.
            engine::ValueDict reply = *dict;
            if (!reply.Contains("_sn"))
                reply.Set("_sn", RealtimeMgr::GetSN(map));
            RPCResultProcesser::Process(nullptr, JsonRPCResult(std::move(reply)));
        }
    } else if (name == "activeupdateprofile") {
        GameWatchdog::PutEvent_RequestUpdateUserProfile();
    } else if (name == "syncmail") {
        // The handler's existence is checked before Inst() is bound into the delayed action. The
        // command name doubles as the TimeSlice key, so repeated mail pushes of one kind merge
        // while the three kinds do not hold each other up.
        if (MailHandler::Exist())
            TimeSlice(name, {MailHandler::Inst(), &MailHandler::SyncMail}, 5.0f);
    } else if (name == "syncsysmail") {
        if (SysMailHandler::Exist())
            TimeSlice(name, {SysMailHandler::Inst(), &SysMailHandler::SyncMail}, 5.0f);
    } else if (name == "syncteammail") {
        if (TeamMailHandler::Exist())
            TimeSlice(name, {TeamMailHandler::Inst(), &TeamMailHandler::SyncMail}, 3.0f);
    } else if (name == "updatefriendsys") {
        FriendSysProfile::Inst()->RequestUpdateFriendSys(0);
    } else if (name == "forbiddenchat") {
        // A missing or non-numeric time is passed on as 0.0.
        const engine::Value* time = map.Find("time");
        ProfileMgr::Get<ChatProfile>()->UpdateForbiddenTextTime(time != nullptr && time->IsNumber() ? time->ToDouble()
                                                                                                    : 0.0);
    } else if (name == "clientrequest") {
        const engine::Value* params = map.Find("params");
        // The server's question: its params, which name it, go back as the answer.
        Request("ClientRequest", {params != nullptr ? *params : engine::Value()});
    } else if (name == "requestreplacedeclaremsg") {
        Request("RequestReplaceDeclareMsg");
    } else if (name == "execlua") {
        const engine::Value* script = map.Find("script");
        const engine::Value* sign = map.Find(kScriptSignKey);
        if (script == nullptr || !script->Is<std::string>())
            return;
        const std::string signature = sign != nullptr && sign->Is<std::string>() ? sign->Get<std::string>() : "";
        // An unverified chunk is dropped, and the drop logged, by the script environment.
        ScriptEnvManager::InstAC()->RunSignedChunk(script->Get<std::string>(), signature, "ExecLua");
    } else if (name == "territoryseasonreset") {
        SeasonProfile::GetTerritoryInfo();
    }
}

} // namespace Zarn::Realtime
