/*
 * Runs the life of the realtime link, from connecting through login, heartbeat and silence check
 * to drop and reconnection. LoginClientAsync() moves the state from Opened to Online, and only
 * then do RunCommand() and RunCommandAsync() let commands through. Socket events enter through
 * OnSocketMessage() and OnSocketClosed(); the latter stops the heartbeat and, if the close code
 * allows it, starts ReconnectLoop(), which goes through the same login again. _state, _loggedOut,
 * _sessionConflict and _reconnectLoop together decide whether another attempt is made.
 */
#include "game/realtime/realtime.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/realtime/command.h"
#include "game/realtime/command_runner.h"
#include "game/realtime/dictionary_engine.h"
#include "game/realtime/web_socket_client.h"

#include <limits>

namespace Zarn::Realtime {

Realtime::Realtime() = default;

Realtime::~Realtime() {
    // The worker must be joined here: destroying a joinable std::thread ends the program, and the
    // thread uses a raw pointer to the client this object owns.
    StopHeartBeat();
}

WebSocketClient& Realtime::Client() {
    if (!_webSocketController)
        _webSocketController = std::make_unique<WebSocketClient>();
    return *_webSocketController;
}

CommandRunner& Realtime::Runner() {
    if (!_commandRunner)
        _commandRunner = std::make_unique<CommandRunner>(Client());
    return *_commandRunner;
}

std::size_t Realtime::PendingCommands() const {
    // Reads the field instead of calling Runner(), which would create the runner and the client
    // just to answer 0.
    return _commandRunner ? _commandRunner->PendingCount() : 0;
}

std::shared_ptr<ISignatureFactory> Realtime::SignatureFactory() {
    if (!_signatureFactory)
        _signatureFactory = std::make_shared<DefaulSiganatureFactory>();
    return _signatureFactory;
}

engine::Task<int> Realtime::LoginClientAsync(std::string clientId, std::optional<engine::ValueDict> arguments) {
    // A new login lifts the effect of an earlier LogOut(), so CanReconnect() can hold again.
    _loggedOut = false;
    _loginStartAt = DateTimeEngine::GetUnixTime();
    engine::Log::Info("begin OpenAsync. " + std::to_string(_loginStartAt));
    bool open = false;
    // A connect that throws is logged and then handled like one that returned false, since open
    // keeps its initial value.
    try {
        open = co_await Client().Connect(Url);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "Realtime.Connect");
    }
    if (!open) {
        _state = Status::Offline;
        co_return ErrorCode::FromServer;
    }
    _state = Status::Opened;
    Runner();
    ToggleNotification(true);

    engine::ValueDict map = arguments ? std::move(*arguments) : engine::ValueDict();
    // Set after the caller's arguments are taken over, so clientId wins over a "cid" already among
    // them.
    map.Set("cid", clientId);
    auto command = std::make_shared<Command>("login", std::move(map));
    // The local shared_ptr keeps the factory alive across the co_await even if
    // SetSignatureFactory() replaces it meanwhile. When no signature comes back, the login is sent
    // without adding the four fields.
    const auto factory = SignatureFactory();
    if (const auto signature = co_await factory->CreateConnectSignature(clientId)) {
        command->Argument("t", signature->Timestamp);
        command->Argument("et", signature->ExpireTime);
        command->Argument("n", signature->Nonce);
        command->Argument("s", signature->SignatureContent);
    }
    // Goes straight to the runner, because this class's own RunCommandAsync() refuses commands
    // until the state is Online, which this reply has yet to bring about.
    const Result result = co_await Runner().RunCommandAsync(*command);
    if (!result) {
        engine::Log::Error("Login Result is Null");
        co_return ErrorCode::FromServer;
    }
    if (!result->Success()) {
        // An expired signature is renewed and the login tried again (a clock that moved on far
        // ends one); every other refusal is an error.
        constexpr int kSignatureExpired = 4106;
        const std::string refusal = std::to_string(result->Code()) + ":" + result->ErrorMsg().value_or("");
        if (result->Code() == kSignatureExpired)
            engine::Log::Warning(refusal);
        else
            engine::Log::Error(refusal);
        co_return result->Code();
    }
    // The link can close or LogOut() can run while the reply is awaited, leaving the state Offline
    // or Closed. Without this check a late success would mark such a link as Online.
    if (_state != Status::Opened) {
        engine::Log::Error("状态已经发生了变化,登录失败");
        co_return ErrorCode::OtherCause;
    }
    if (!result->ContainsKey("fd"))
        throw engine::FormatError("The realtime login reply has no \"fd\".");
    // Id and arguments are kept only after a successful login; ReconnectLoop() repeats the login
    // with them.
    _clientId = clientId;
    _loginArguments = command->Arguments();
    _fd = result->Item("fd").ToInt32();
    _state = Status::Online;
    ToggleHeartBeating(true, 10000, "{}");
    co_return 0;
}

engine::Task<Realtime::Result> Realtime::RunCommandAsync(std::string cmd, std::optional<engine::ValueDict> arguments) {
    return RunCommandAsync(std::make_shared<Command>(std::move(cmd), std::move(arguments)));
}

engine::Task<Realtime::Result> Realtime::RunCommandAsync(int cmdNumber, std::optional<engine::ValueDict> arguments) {
    // The number is sent as its decimal text, so 42 becomes the command "42".
    return RunCommandAsync(std::to_string(cmdNumber), std::move(arguments));
}

engine::Task<Realtime::Result> Realtime::RunCommandAsync(std::shared_ptr<Command> command) {
    // An empty result tells the caller the command was not sent, which is why callers test the
    // result before reading it.
    if (_state != Status::Online)
        co_return std::nullopt;
    co_return co_await Runner().RunCommandAsync(*command);
}

void Realtime::RunCommand(std::string cmd, std::optional<engine::ValueDict> arguments) {
    if (_state != Status::Online)
        return;
    Command command(std::move(cmd), std::move(arguments));
    Runner().RunCommand(command);
}

void Realtime::ToggleNotification(bool on) {
    // Keeps the handlers registered at most once, as a login after a drop turns listening on
    // again. It also means that turning it off when it was never on does not create a client.
    if (on == _listening)
        return;
    _listening = on;
    if (on) {
        Client().OnClosed.Add({this, &Realtime::OnSocketClosed});
        Client().OnMessage.Add({this, &Realtime::OnSocketMessage});
    } else {
        Client().OnClosed.Remove({this, &Realtime::OnSocketClosed});
        Client().OnMessage.Remove({this, &Realtime::OnSocketMessage});
    }
}

void Realtime::ToggleHeartBeating(bool on, int intervalMs, std::string packet) {
    _heartBeatingToggle = on;
    _beatPacket = std::move(packet);
    if (!on) {
        StopHeartBeat();
        return;
    }
    // A running worker keeps the interval and packet it was started with; beating has to be
    // switched off first for new ones to take effect. After a drop, OnSocketClosed() has done
    // that.
    if (_beatThread.joinable())
        return;
    _beatStop = false;
    WebSocketClient* client = &Client();
    _beatThread = std::thread([this, client, intervalMs, packet = _beatPacket] {
        std::unique_lock lock(_beatMutex);
        // wait_for returns false when the interval passes without a stop, which sends a beat, and
        // true as soon as _beatStop is set, which ends the thread. The first beat therefore goes
        // out one full interval after the start.
        while (!_beatWake.wait_for(lock, std::chrono::milliseconds(intervalMs), [this] { return _beatStop; }))
            client->Send(packet);
    });
}

void Realtime::StopHeartBeat() {
    {
        // The flag is set under the mutex so that the worker cannot miss the wake-up between
        // testing it and going to sleep. The lock is released before join(), since the worker
        // needs the mutex to leave its wait.
        std::lock_guard lock(_beatMutex);
        _beatStop = true;
    }
    _beatWake.notify_all();
    if (_beatThread.joinable())
        _beatThread.join();
}

void Realtime::OnSocketMessage(std::string text) {
    // Updated before the heartbeat test, so an echoed beat counts as a sign of life although it is
    // not passed on to the listeners.
    _lastMsgTime = DateTimeEngine::GetUnixTime();
    if (text == _beatPacket)
        return;
    try {
        // An exception from a listener is caught and logged here, so it does not travel back into
        // the socket client.
        OnMessageReceived.Invoke(text);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "Realtime.OnMessageReceived");
    }
}

void Realtime::OnFrame() {
    // Zero means no message has arrived yet, and the maximum means the close below was already
    // requested, so Close() is not repeated frame after frame. The next message puts a real time
    // back. With a last message at 1000 and an interval of 55, the link is kept at 1055 and closed
    // at 1056.
    if (!_heartBeatingToggle || _lastMsgTime == 0 || _lastMsgTime == std::numeric_limits<std::int64_t>::max())
        return;
    if (DateTimeEngine::GetUnixTime() - _lastMsgTime > DisconnectInterval) {
        engine::Log::Info("服务端长时间无数据过来,主动断线");
        Client().Close(ErrorCode::ClientTimeoutDisconnect);
        _lastMsgTime = std::numeric_limits<std::int64_t>::max();
    }
}

void Realtime::OnSocketClosed(int code, std::string reason, std::optional<std::string> detail) {
    // State, handlers and heartbeat are settled before OnDisconnected is raised, so its listeners
    // already find the link offline.
    _state = Status::Offline;
    ToggleNotification(false);
    StopHeartBeat();
    OnDisconnected.Invoke(code, reason, detail);
    // The codes listed first end here without a reconnection. A session conflict also sets a flag
    // that keeps CanReconnect() false, while the remaining codes go on to PrepareReconnect().
    switch (code) {
    case ErrorCode::SignatureFailed:
    case ErrorCode::InvalidLogin:
    case ErrorCode::SessionRequired:
    case ErrorCode::LoginTimeout:
    case ErrorCode::KickedByApp:
    case ErrorCode::KickedByServer:
        return;
    case ErrorCode::SessionConflict:
        _sessionConflict = true;
        return;
    default:
        PrepareReconnect();
    }
}

void Realtime::PrepareReconnect() {
    engine::Log::Info(std::string("PrepareReconnect CanReconnect : ") + (CanReconnect() ? "True" : "False"));
    // One loop at a time: a close during a reconnection attempt is that loop's business.
    if (!CanReconnect() || _reconnectLoop)
        return;
    _reconnectLoop = true;
    StartRoutine(ReconnectLoop());
}

engine::Routine Realtime::ReconnectLoop() {
    while (true) {
        // The wait comes before the attempt, and the delay is read again in each round: 5000 ms
        // gives 5 s.
        co_await engine::WaitForSecondsRealtime{static_cast<float>(ReconnectDelay) / 1000.0f};
        // During the wait the player may have logged out or another login may have succeeded;
        // either ends the loop.
        if (!CanReconnect() || _state == Status::Online)
            break;
        _state = Status::Reconnecting;
        const std::string clientId = _clientId.value_or("");
        OnReconnecting.Invoke(clientId);
        const int result = co_await LoginClientAsync(clientId, _loginArguments);
        if (result == 0) {
            // Cleared before the event, so listeners see the reconnection as finished and a drop
            // from here on can start a new loop. The other way out clears it below; left set, it
            // would make PrepareReconnect() refuse later attempts.
            _reconnectLoop = false;
            OnReconnected.Invoke(clientId);
            co_return;
        }
        // Drops the factory's signature so that the next round does not log in with the expired
        // one.
        if (result == ErrorCode::SignatureExpired)
            SignatureFactory()->SetSign(nullptr);
        OnReconnectFailed.Invoke(clientId);
        engine::Log::Info(std::string("PrepareReconnect CanReconnect : ") + (CanReconnect() ? "True" : "False"));
        if (!CanReconnect())
            break;
    }
    _reconnectLoop = false;
}

void Realtime::LogOut() {
    _state = Status::Closed;
    _clientId.reset();
    _fd = 0;
    // Set before Close(), so a close event that still reaches OnSocketClosed() finds
    // CanReconnect() false and starts no loop.
    _loggedOut = true;
    if (_webSocketController)
        _webSocketController->Close();
    ToggleNotification(false);
    StopHeartBeat();
}

// Closes the socket without setting _loggedOut, so unlike LogOut() it leaves reconnection
// possible.
void Realtime::SimDisconnect() {
    if (_webSocketController)
        _webSocketController->Close();
}

void Realtime::OnObjectDestroyed() {
    LogOut();
    // The runner was built on the client, so it is released first, while the client still exists.
    _commandRunner.reset();
}

} // namespace Zarn::Realtime
