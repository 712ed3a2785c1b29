/*
 * Runs the game's side of the realtime channel: it builds the object that carries the connection
 * and the feature managers, logs in, and reacts to drops, reconnects and pushes. `StartFromLogin`
 * stores the channel data of the login reply, then `Login` starts a `LoginLoop` that repeats
 * failed attempts while the connection is down, and `AfterLogin` subscribes the feature managers
 * once an attempt succeeds. `_loginGeneration` says which loop is current: a new login or a logout
 * raises it, and an older loop stops at its next check. Pushes go from `OnMessageReceived` to the
 * listeners of `OnCommandReceived`.
 */
#include "game/realtime/realtime_mgr.h"

#include "game/data/config/about.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/dont_destroy.h"
#include "game/core/time/time_manager.h"
#include "game/core/utils/utils.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/mail/mail_handler.h"
#include "game/net/json_rpc_result.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/realtime/push/data_sync_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/web_socket_client.h"
#include "game/realtime/zarn_signature_factory.h"
#include "game/social/chat/im_mgr.h"
#include "game/social/chat/realtime_msg_mgr.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/pages/dialog_page.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/data/territory_data_mgr.h"

namespace Zarn::Realtime {

RealtimeMgr& RealtimeMgr::Create() {
    if (RealtimeMgr::Exist())
        return *RealtimeMgr::Inst();
    engine::GameObject& object = engine::GameObject::Create("Realtime");
    // The connection has to be on the object before the manager, because `Construct` looks it up
    // and throws when it finds none.
    object.AddComponent<Realtime>();
    RealtimeMgr& manager = object.AddComponent<RealtimeMgr>();
    // From here on a manager is added only when none exists, so one that already lives on another
    // object is kept and not doubled.
    if (!GroupMgr::Exist())
        object.AddComponent<GroupMgr>();
    if (!OnlineStateMgr::Exist())
        object.AddComponent<OnlineStateMgr>();
    if (!DataSyncMgr::Exist())
        object.AddComponent<DataSyncMgr>();
    if (!IMMgr::Exist())
        object.AddComponent<IMMgr>();
    if (!RealtimeMsgMgr::Exist())
        object.AddComponent<RealtimeMsgMgr>();
    if (!TerritoryDataMgr::Exist())
        object.AddComponent<TerritoryDataMgr>();
    if (!TBGroupMgr::Exist())
        object.AddComponent<TBGroupMgr>();
    return manager;
}

void RealtimeMgr::Construct() {
    GetGameObject().SetName("Realtime");
    if (!GetGameObject().GetComponent<DontDestroy>())
        GetGameObject().AddComponent<DontDestroy>();
    if (!GetGameObject().GetComponent<Realtime>() && !engine::Object::FindObjectOfType<Realtime>())
        throw engine::InvalidOperationError("Realtime Not Found");
#ifndef NDEBUG
    Connection().Client().LogEventMsg = true;
#endif
    // These two stay subscribed until `Release`, while the message handler follows the enabled
    // state, so drops and reconnects are still handled when the manager is disabled.
    Connection().OnDisconnected.Add({this, &RealtimeMgr::OnDisconnected});
    Connection().OnReconnected.Add({this, &RealtimeMgr::OnReconnected});
}

void RealtimeMgr::Release() {
    // The component is looked up directly because `Connection()` would throw when there is none.
    // The handlers come off before the logout, so a disconnect it raises no longer reaches this
    // manager.
    if (Realtime* connection = GetGameObject().GetComponent<Realtime>()) {
        connection->OnDisconnected.Remove({this, &RealtimeMgr::OnDisconnected});
        connection->OnReconnected.Remove({this, &RealtimeMgr::OnReconnected});
        connection->LogOut();
    }
}

void RealtimeMgr::OnEnabled() {
    if (Realtime* connection = GetGameObject().GetComponent<Realtime>())
        connection->OnMessageReceived.Add({this, &RealtimeMgr::OnMessageReceived});
}

void RealtimeMgr::OnDisabled() {
    if (Realtime* connection = GetGameObject().GetComponent<Realtime>())
        connection->OnMessageReceived.Remove({this, &RealtimeMgr::OnMessageReceived});
}

// Looked up anew on each call, first on the manager's own object and then in the whole scene. It
// throws instead of returning null, so callers such as `IsLogin` use the result unchecked but can
// throw themselves.
Realtime& RealtimeMgr::Connection() const {
    if (Realtime* own = GetGameObject().GetComponent<Realtime>())
        return *own;
    if (Realtime* found = engine::Object::FindObjectOfType<Realtime>())
        return *found;
    throw engine::InvalidOperationError("Realtime Not Found");
}

bool RealtimeMgr::IsLogin() const {
    return Connection().Logged();
}
bool RealtimeMgr::LoggedOut() const {
    return Connection().LoggedOut();
}

// Needs `ClientIdPrefix` to be set first. With prefix "p", host hash "ab12" and player 42 the id
// is "p_ab12_42".
std::string RealtimeMgr::MakeClientId() const {
    const UserProfile& profile = UserProfile::Inst();
    return ClientIdPrefix + "_" + profile.HostNameMd5() + "_" + std::to_string(profile.PlayerId());
}

// A key the reply lacks leaves the earlier value in place, except for the signature. The prefix
// and the URL must be stored before the last line, which builds the client id and connects with
// them.
void RealtimeMgr::StartFromLogin(const JsonRPCResult& reply) {
    if (const engine::Value* conv = reply.TryGetValue("WSCRConvId"))
        ChatRoomConvId = conv->ToString();
    if (const engine::Value* prefix = reply.TryGetValue("WSClientIdPrefix"))
        ClientIdPrefix = prefix->ToString();
    if (const engine::Value* server = reply.TryGetValue("WSServer"))
        Connection().Url = server->ToString();
    const auto factory = SignatureFactoryMgr::GetSignatureFactory();
    const engine::Value* sign = reply.TryGetValue("WSSign");
    // A missing or non-dictionary "WSSign" gives null here, and `SetSign` then expires the stored
    // signature, so the factory requests a new one when next asked.
    const auto map = sign ? sign->AsDict() : nullptr;
    try {
        factory->SetSign(map.get());
    } catch (const std::exception& error) {
        // An incomplete signature is only logged and the login goes ahead, with the factory still
        // holding what it had before.
        engine::Log::Exception(error, "WSSign");
    }
    Connection().SetSignatureFactory(factory);
    Login(MakeClientId());
}

engine::ValueDict RealtimeMgr::LoginArguments() const {
    engine::ValueDict arguments;
    arguments.Set("version", GameConfig::Version());
    arguments.Set("platform", static_cast<std::int32_t>(GameConfig::GetPlatform()));
    arguments.Set("region", static_cast<std::int32_t>(GameConfig::Region()));
    arguments.Set("channel", GameConfig::ChannelId());
    // The build data and the bundle manifest are optional: when one is not loaded, its keys are
    // left out of the arguments.
    if (const auto about = About::Load())
        arguments.Set("versionCode", about->VersionCode);
    if (ABManager::AssetBundleManifest) {
        arguments.Set("abVersion", ABManager::AssetBundleManifest->Version);
        arguments.Set("abVersionCode", std::to_string(ABManager::AssetBundleManifest->VersionCode));
    }
    return arguments;
}

void RealtimeMgr::Login(std::string clientId) {
    engine::Log::Info("Login Realtime : " + clientId);
    ClientId = clientId;
    _loginAttempts = 0;
    // Raising the generation retires a loop that is still running. If loop 1 is in its pause when
    // this starts loop 2, it wakes, finds 1 != 2 and ends without another attempt.
    StartRoutine(LoginLoop(std::move(clientId), ++_loginGeneration));
}

void RealtimeMgr::Login() {
    // Repeats the login with the last client id, and does nothing if none was ever set.
    if (ClientId)
        Login(*ClientId);
}

engine::Routine RealtimeMgr::LoginLoop(std::string clientId, int generation) {
    while (generation == _loginGeneration) {
        ++_loginAttempts;
        const int result = co_await Connection().LoginClientAsync(clientId, LoginArguments());
        if (result == 0) {
            // A logout or a newer login while this one was answered has the last word: the
            // after-login steps would log the channel in again behind its back.
            if (generation == _loginGeneration && !Connection().LoggedOut())
                AfterLogin(true);
            co_return;
        }
        if (Connection().LoggedOut())
            co_return;
        // This code drops the stored signature, so that the next attempt does not present the same
        // one again.
        if (result == 4106)
            Connection().SignatureFactory()->SetSign(nullptr);
        const Status state = Connection().State();
        // Only these three states lead to another attempt; in any other state the loop ends here.
        if (state != Status::Offline && state != Status::Closed && state != Status::None)
            co_return;
        // A pause between attempts, so that a server that refuses at once is not hammered; a
        // logout meanwhile ends the attempts.
        co_await engine::WaitForSecondsRealtime{LoginRetryDelay};
        // A login that succeeded by another path during the pause also ends the attempts.
        if (Connection().LoggedOut() || Connection().Logged())
            co_return;
    }
}

// A single attempt with no retry: the caller gets the result code and decides what to do. Success
// runs the after-login steps without the message sync, and 4106 clears the signature for the next
// call.
engine::Task<int> RealtimeMgr::LoginClientAsync(std::string clientId) {
    ClientId = clientId;
    const int result = co_await Connection().LoginClientAsync(clientId, LoginArguments());
    if (result == 0)
        AfterLogin(false);
    else if (result == 4106)
        Connection().SignatureFactory()->SetSign(nullptr);
    co_return result;
}

void RealtimeMgr::AfterLogin(bool withMessages) {
    Timing();
    TBGroupMgr::InstAC()->Subs();
    TerritoryDataMgr::InstAC()->Subs();
    CLGroupMgr::InstAC()->Subs();
    OnlineStateMgr::InstAC()->Subs();
    if (RealtimeMsgMgr::Exist())
        RealtimeMsgMgr::Inst()->JoinChatRoom(ChatRoomConvId, true);
    // Only the login loop and a reconnect ask for the message sync; `LoginClientAsync` passes
    // false.
    if (withMessages && IMMgr::Exist()) {
        IMMgr::Inst()->Init();
        IMMgr::Inst()->SyncAllMsg();
    }
}

void RealtimeMgr::Timing() {
    // Stamped when the command is sent, not when it is answered, so a failed "timing" also counts
    // towards the interval in `OnPause`.
    _lastTimingTime = engine::Time::RealTimeSinceStartup();
    // The reply is not awaited, and the callback captures nothing of the manager. A missing or
    // failed result, or one without "t", leaves the server clock as it was.
    Connection().RunCommandAsync("timing").Then([](const engine::Task<Realtime::Result>& done) {
        const auto result = done.Result();
        if (result && result->Success() && result->ContainsKey("t"))
            TimeManager::InstAC()->ResetServerTime(result->Item("t").ToInt64());
    });
}

// Resyncs the clock when the game resumes, if logged in and synced at least once. With the default
// interval of 10 and a last sync at 100 s, resuming at 108 s does nothing, while resuming at 111 s
// sends "timing".
void RealtimeMgr::OnPause(bool paused) {
    if (paused || !IsLogin() || _lastTimingTime <= 0.0)
        return;
    if (engine::Time::RealTimeSinceStartup() - _lastTimingTime > MinTimingInterval)
        Timing();
}

void RealtimeMgr::LogOut() {
    // Raised before the connection logs out, so a login still waiting for its answer cannot go on
    // to `AfterLogin`.
    ++_loginGeneration;
    Connection().LogOut();
    OnDisconnectedEvent.Invoke();
}

// Gives -1 when "_sn" is absent and 0 when it is present but none, so callers can tell the two
// apart; {"_sn": 7} gives 7.
std::int64_t RealtimeMgr::GetSN(const engine::ValueDict& map) {
    const engine::Value* sn = map.Find("_sn");
    if (sn == nullptr)
        return -1;
    return sn->IsNone() ? 0 : sn->ToInt64();
}

// Text that is not JSON, not a dictionary or has no "cmd" is dropped silently. Listeners get both
// the parsed map and the raw text.
void RealtimeMgr::OnMessageReceived(std::string text) {
    const auto parsed = engine::Json::TryParse(text);
    const auto map = parsed ? parsed->AsDict() : nullptr;
    if (map && map->Contains("cmd"))
        OnCommandReceived.Invoke(*map, text);
}

void RealtimeMgr::OnDisconnected(int code, std::string, std::optional<std::string>) {
    // Both codes show the dialog whose button quits the game, but only `KickedByApp` also starts
    // the timed quit. Listeners of `OnDisconnectedEvent` are told for every code, these two
    // included.
    if (code == ErrorCode::KickedByApp || code == ErrorCode::SessionConflict) {
        engine::Log::Warning("KickedByApp " + std::to_string(code));
        ZarnGUI::DialogPage::Show("KickedByApp", "KickedByAppMsg", "", "Ok",
                                  ZarnGUI::DialogPage::Handler([] { Utils::QuitGame(); }), false, false);
        // Removed by the game server, the player is not left waiting on the question.
        if (code == ErrorCode::KickedByApp)
            StartRoutine(QuitSoon());
    }
    OnDisconnectedEvent.Invoke();
}

engine::Routine RealtimeMgr::QuitSoon() {
    co_await engine::WaitForSecondsRealtime{5.0f};
    Utils::QuitGame();
}

void RealtimeMgr::OnReconnected(std::string) {
    Timing();
    // What changed while the link was down reaches the hangar in one refresh; a battle or the login
    // asks for its own.
    if (Level2::Exist())
        ProfileUtils::RequestUpdateUserProfile();
    if (MailHandler::Exist())
        MailHandler::Inst()->SyncMail();
    // The subscriptions and the chat room join are issued again for the new link. The event comes
    // last, so its listeners run after those calls have been made.
    AfterLogin(true);
    OnReconnectedEvent.Invoke();
}

} // namespace Zarn::Realtime
