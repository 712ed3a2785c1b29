#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"
#include "game/realtime/command_result.h"
#include "game/realtime/signature.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Zarn::Realtime {

class CommandRunner;
class WebSocketClient;
class Command;

/// The connection state; no transition enters `Connecting`.
enum class Status : std::int32_t {
    None = -1,
    Connecting = 0,
    Online = 1,
    Offline = 2,
    Reconnecting = 3,
    Opened = 98,
    Closed = 99
};

/// Close codes of the link and results of a login attempt.
struct ErrorCode {
    static constexpr int OtherCause = -1;
    static constexpr int UnknownError = 1006;
    static constexpr int FromServer = 4000;
    static constexpr int MessageFormatError = 4101;
    static constexpr int SignatureFailed = 4102;
    static constexpr int InvalidLogin = 4103;
    static constexpr int ServerTimeoutDisconnect = 4104;
    static constexpr int SessionRequired = 4105;
    static constexpr int SignatureExpired = 4106;
    static constexpr int ClientTimeoutDisconnect = 4107;
    static constexpr int LoginTimeout = 4108;
    static constexpr int SessionConflict = 4111;
    static constexpr int KickedByApp = 4115;
    static constexpr int KickedByServer = 4116;
    static constexpr int TaskWillReload = 4118;
};

/// The one WebSocket link to the realtime server: connects, logs in with "login" and the game
/// server's signature, beats every ten seconds, closes a link silent for 55 s, reconnects after a
/// drop (one loop at a time, which ends once it finds the link online), and lets commands out
/// only while logged in. Drops and reconnections go to its owner through the events.
class Realtime : public engine::Component {
public:
    using Result = std::optional<CommandResult>;

    int ReconnectDelay = 5000;
    int DisconnectInterval = 55;
    bool AutoReconnect = true;
    std::string Url = "ws://127.0.0.1:8588/realtime";

    engine::Event<std::string> OnReconnected;
    engine::Event<std::string> OnReconnectFailed;
    engine::Event<int, std::string, std::optional<std::string>> OnDisconnected;
    engine::Event<std::string> OnReconnecting;
    engine::Event<std::string> OnMessageReceived;

    Realtime();
    ~Realtime() override;

    engine::Task<int> LoginClientAsync(std::string clientId, std::optional<engine::ValueDict> arguments = std::nullopt);
    engine::Task<Result> RunCommandAsync(std::string cmd, std::optional<engine::ValueDict> arguments = std::nullopt);
    engine::Task<Result> RunCommandAsync(int cmdNumber, std::optional<engine::ValueDict> arguments = std::nullopt);
    engine::Task<Result> RunCommandAsync(std::shared_ptr<Command> command);
    void RunCommand(std::string cmd, std::optional<engine::ValueDict> arguments = std::nullopt);
    void LogOut();
    void SimDisconnect();
    void ToggleNotification(bool on);
    void ToggleHeartBeating(bool on, int intervalMs, std::string packet);

    Status State() const { return _state; }
    bool Logged() const { return _state == Status::Online; }
    bool LoggedOut() const { return _loggedOut; }
    bool CanReconnect() const { return AutoReconnect && !_loggedOut && !_sessionConflict; }
    const std::optional<std::string>& ClientId() const { return _clientId; }
    std::int32_t Fd() const { return _fd; }
    std::int64_t LoginStartAt() const { return _loginStartAt; }
    bool Reconnecting() const { return _reconnectLoop; }
    WebSocketClient& Client();
    CommandRunner& Runner();
    /// Commands sent and not answered yet, the login among them; none before the first connection.
    std::size_t PendingCommands() const;
    std::shared_ptr<ISignatureFactory> SignatureFactory();
    void SetSignatureFactory(std::shared_ptr<ISignatureFactory> factory) { _signatureFactory = std::move(factory); }

protected:
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    void OnSocketMessage(std::string text);
    void OnSocketClosed(int code, std::string reason, std::optional<std::string> detail);
    void PrepareReconnect();
    engine::Routine ReconnectLoop();
    void StopHeartBeat();

    std::optional<std::string> _clientId;
    std::optional<engine::ValueDict> _loginArguments;
    std::int32_t _fd = 0;
    std::unique_ptr<WebSocketClient> _webSocketController;
    std::unique_ptr<CommandRunner> _commandRunner;
    bool _listening = false;
    Status _state = Status::None;
    std::int64_t _lastMsgTime = 0;
    std::shared_ptr<ISignatureFactory> _signatureFactory;
    std::int64_t _loginStartAt = 0;
    bool _loggedOut = false;
    bool _sessionConflict = false;
    bool _reconnectLoop = false;
    std::string _beatPacket = "{}";
    bool _heartBeatingToggle = true;

    // The heartbeat's worker thread.
    std::thread _beatThread;
    std::mutex _beatMutex;
    std::condition_variable _beatWake;
    bool _beatStop = false;
};

} // namespace Zarn::Realtime
