#include "game/platform/debug/zarn_debug_client.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/repeating_timer.h"
#include "engine/device/app_meta_data.h"
#include "engine/device/device_info.h"
#include "engine/net/websocket_connection.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/ref.h"
#include "engine/script/script_state.h"
#include "game/data/config/about.h"
#include "game/data/config/game_config.h"
#include "game/platform/debug/rich_debug.h"
#include "game/script/script_env_manager.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

namespace Zarn {

namespace {

std::string LocalTime(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, format, &local);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// What the socket's thread, the timers' threads and the main thread share. The socket pointer is
// cleared under the lock before the socket is destroyed, so a timer never reaches a dead one.
struct ZarnDebugClient::Shared {
    std::mutex mutex;
    engine::WebSocketConnection* socket = nullptr;
    std::unique_ptr<engine::RepeatingTimer> heartbeat;
    std::unique_ptr<engine::RepeatingTimer> reconnect;
    std::atomic<bool> connected = false;
    std::atomic<std::int64_t> lastMsgTime = 0;
    bool showLog = false;
    int heartbeatInterval = 5000;
    int reconnectInterval = 5000;
    std::string loginFrame;
    // Read on the main thread only, inside posted work.
    engine::Ref<ZarnDebugClient> owner;

    void SendNow(const std::string& text) {
        std::lock_guard lock(mutex);
        if (socket != nullptr && connected)
            socket->Send(text);
    }

    static void StartTimer(const std::shared_ptr<Shared>& self, std::unique_ptr<engine::RepeatingTimer> Shared::* slot,
                           int interval, void (*tick)(Shared&)) {
        engine::RepeatingTimer* timer = nullptr;
        {
            std::lock_guard lock(self->mutex);
            if (!(self.get()->*slot)) {
                std::weak_ptr<Shared> weak = self;
                self.get()->*slot =
                    std::make_unique<engine::RepeatingTimer>(std::chrono::milliseconds(interval), [weak, tick] {
                        if (const auto shared = weak.lock())
                            tick(*shared);
                    });
            }
            timer = (self.get()->*slot).get();
        }
        timer->Start();
    }

    // Stopping waits for a running tick, so it happens outside the lock that the tick takes.
    void StopTimer(std::unique_ptr<engine::RepeatingTimer> Shared::* slot) {
        engine::RepeatingTimer* timer = nullptr;
        {
            std::lock_guard lock(mutex);
            timer = (this->*slot).get();
        }
        if (timer != nullptr)
            timer->Stop();
    }

    static void Heartbeat(Shared& self) { self.SendNow(HeartBeatPackage); }

    static void Reconnect(Shared& self) {
        if (self.showLog)
            engine::Log::Info("Reconnect " + LocalTime("%I:%M:%S"));
        std::lock_guard lock(self.mutex);
        if (self.socket != nullptr)
            self.socket->ConnectAsync();
    }

    static void OnOpen(const std::shared_ptr<Shared>& self) {
        if (self->showLog)
            engine::Log::Info("OnOpen");
        // The mark of a forced close belongs to the link it closed.
        std::int64_t forced = kForcedCloseMark;
        self->lastMsgTime.compare_exchange_strong(forced, 0);
        self->connected = true;
        self->SendNow(self->loginFrame);
        self->StopTimer(&Shared::reconnect);
        StartTimer(self, &Shared::heartbeat, self->heartbeatInterval, &Heartbeat);
    }

    static void OnMessage(const std::shared_ptr<Shared>& self, const std::string& text) {
        if (self->showLog)
            engine::Log::Info("OnMessage : " + text);
        self->lastMsgTime = GetUnixTime();
        if (text == HeartBeatPackage)
            return;
        const std::optional<engine::Value> request = engine::Json::TryParse(text);
        if (!request || !request->AsDict())
            return;
        const engine::Value* cmd = request->AsDict()->Find("cmd");
        if (cmd == nullptr || !cmd->Is<std::string>() || !EqualsIgnoreCase(cmd->Get<std::string>(), "exec-lua"))
            return;
        engine::MainThread::Post([self, request = *request] {
            if (ZarnDebugClient* client = self->owner.Get())
                client->Exec(request);
        });
    }

    static void OnClose(const std::shared_ptr<Shared>& self, int code, const std::string& reason, bool clean) {
        if (self->showLog)
            engine::Log::Info(fmt::format("OnClose : {} {} {} Connected {}", code, reason, clean ? "True" : "False",
                                          self->connected ? "True" : "False"));
        if (self->connected.exchange(false)) {
            // A link this client closed for silence comes back whatever code the server echoed.
            const bool dropped = code == 0 || code == 1006 || code == 4107 || self->lastMsgTime == kForcedCloseMark;
            if (dropped)
                StartTimer(self, &Shared::reconnect, self->reconnectInterval, &Reconnect);
        }
        self->StopTimer(&Shared::heartbeat);
    }
};

ZarnDebugClient::ZarnDebugClient() : _shared(std::make_shared<Shared>()) {}

ZarnDebugClient::~ZarnDebugClient() {
    UnInit();
}

engine::Value ZarnDebugClient::BuildHelloData(const std::optional<std::string>& commitId) {
    auto hello = std::make_shared<engine::ValueDict>();
    hello->Set("deviceName", engine::DeviceInfo::SystemProperty("deviceName"));
    hello->Set("operatingSystem", engine::DeviceInfo::SystemProperty("operatingSystem"));
    hello->Set("IsEditor", false);
    hello->Set("version", GameConfig::Version());
    hello->Set("identifier", engine::AppMetaData::Identifier());
    // A desktop package is not installed by a store.
    hello->Set("installerName", std::string());
    hello->Set("installMode", std::string(RichDebug::Debug::isDebugBuild() ? "DeveloperBuild" : "Unknown"));
    hello->Set("gVersion", GameConfig::Version());
    hello->Set("gDisplayVersion", GameConfig::DisplayVersion());
    hello->Set("gChannel", GameConfig::ChannelId());
    hello->Set("gGameSymbol", GameConfig::GameSymbol());
    if (commitId)
        hello->Set("commitId", *commitId);
    return engine::Value(hello);
}

void ZarnDebugClient::OnFirstFrame() {
    StartRoutine(Start_Routine());
}

engine::Routine ZarnDebugClient::Start_Routine() {
    if (!RichDebug::Debug::isDebugBuild())
        co_return;
    std::optional<std::string> commitId;
    if (const std::optional<About> about = About::Load(); about && !about->CommitId.empty())
        commitId = about->CommitId;
    _helloData = BuildHelloData(commitId);
    co_await engine::WaitForSecondsRealtime{0.5f};
    Init();
}

void ZarnDebugClient::Init() {
    if (_socket)
        return;
    if (_helloData.IsNone())
        _helloData = BuildHelloData(std::nullopt);
    auto login = std::make_shared<engine::ValueDict>();
    login->Set("cmd", std::string("EngineClientLogin"));
    login->Set("data", _helloData);
    _shared->loginFrame = engine::Json::Write(engine::Value(login));
    _shared->showLog = ShowLog;
    _shared->heartbeatInterval = HeartbeatInterval;
    _shared->reconnectInterval = ReconnectInterval;
    _shared->owner = this;

    _socket = std::make_unique<engine::WebSocketConnection>(ZarnDebugUrl);
    const std::shared_ptr<Shared> shared = _shared;
    engine::WebSocketConnection::Handlers handlers;
    handlers.onOpen = [shared] { Shared::OnOpen(shared); };
    handlers.onMessage = [shared](const std::string& text) { Shared::OnMessage(shared, text); };
    handlers.onClose = [shared](int code, const std::string& reason, bool clean) {
        Shared::OnClose(shared, code, reason, clean);
    };
    handlers.onError = [](const std::string& message) {
        if (!message.empty())
            engine::Log::Error(message);
    };
    _socket->SetHandlers(std::move(handlers));
    {
        std::lock_guard lock(_shared->mutex);
        _shared->socket = _socket.get();
    }
    _socket->ConnectAsync();
}

void ZarnDebugClient::UnInit() {
    if (_socket) {
        {
            std::lock_guard lock(_shared->mutex);
            _shared->socket = nullptr;
        }
        _socket->Close();
        // Waits for the socket's thread: no handler runs after this.
        _socket.reset();
    }
    _shared->connected = false;
    _shared->StopTimer(&Shared::reconnect);
    _shared->StopTimer(&Shared::heartbeat);
    std::lock_guard lock(_shared->mutex);
    _shared->reconnect.reset();
}

void ZarnDebugClient::OnObjectDestroyed() {
    UnInit();
}

void ZarnDebugClient::Send(const std::string& text) {
    _shared->SendNow(text);
}

int ZarnDebugClient::WebSocketState() const {
    return _socket ? static_cast<int>(_socket->State()) : 3;
}

bool ZarnDebugClient::Connected() const {
    return _shared->connected;
}

std::int64_t ZarnDebugClient::GetUnixTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t ZarnDebugClient::MsgIntervalTime() const {
    const std::int64_t last = _shared->lastMsgTime;
    return last == 0 ? 0 : GetUnixTime() - last;
}

void ZarnDebugClient::OnFrame() {
    if (!_socket || !_shared->connected || MsgIntervalTime() <= DisconnectInterval)
        return;
    engine::Log::Warning(
        fmt::format("The debug server has sent nothing for {} seconds: closing the link", MsgIntervalTime()));
    // Marked before the close starts: the socket's thread may report the close at once.
    _shared->lastMsgTime = kForcedCloseMark;
    _socket->Close();
}

engine::ScriptState& ZarnDebugClient::LuaEnv() {
    // The game's environment is asked for each time: unloading the scripts replaces it.
    if (ScriptEnvManager::Exist())
        return ScriptEnvManager::Inst()->Env();
    if (!_ownLuaEnv)
        _ownLuaEnv = ScriptEnvManager::CreateLuaEnv();
    return *_ownLuaEnv;
}

void ZarnDebugClient::Exec(const engine::Value& request) {
    const auto dict = request.AsDict();
    const engine::Value* id = dict ? dict->Find("mId") : nullptr;
    if (id == nullptr || !id->IsInteger())
        return;
    const std::int64_t mId = id->ToInt64();
    const auto hello = _helloData.AsDict();
    auto field = [&hello](const char* key) {
        const engine::Value* value = hello ? hello->Find(key) : nullptr;
        return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
    };
    const std::string prefix = fmt::format("({}){}_{}({})", LocalTime("%Y-%m-%d %H:%M:%S"), field("deviceName"),
                                           field("gGameSymbol"), field("gVersion"));
    const engine::Value* scriptValue = dict->Find("script");
    const std::string script =
        scriptValue != nullptr && scriptValue->Is<std::string>() ? scriptValue->Get<std::string>() : std::string();
    engine::Log::Info(script);

    std::string result = prefix + ":";
    try {
        for (const std::string& text : LuaEnv().RunToTexts(script, ScriptEnvManager::kChunkName))
            result += text + "\n";
    } catch (const std::exception& error) {
        result += error.what();
    }
    auto reply = std::make_shared<engine::ValueDict>();
    reply->Set("cmd", std::string("LuaResult"));
    reply->Set("toId", mId);
    reply->Set("result", result);
    Send(engine::Json::Write(engine::Value(reply)));
}

} // namespace Zarn
