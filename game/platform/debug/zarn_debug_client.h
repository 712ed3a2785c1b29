#pragma once

#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class ScriptState;
class WebSocketConnection;
} // namespace engine

namespace Zarn {

/// The developers' remote script client. In a development build it connects to a debug server
/// over WebSocket, announces the device and the build, keeps the link alive with a heartbeat,
/// runs the Lua scripts the server sends on the main thread and sends back what they returned.
/// A silent server is dropped after `DisconnectInterval` seconds, and a link that dropped (rather
/// than closed normally) is tried again every `ReconnectInterval` milliseconds.
///
/// The socket's events come on its own thread and the timers tick on theirs; only `Exec` and the
/// per-frame silence check run on the main thread. Nothing in the game's flows creates it: the
/// launch scene carries one when the developer names a debug server (`kServerVariable`).
class ZarnDebugClient : public engine::Component {
public:
    /// The environment variable that names the debug server's address.
    static constexpr const char* kServerVariable = "CLOUDWING_DEBUG_SERVER";
    /// The debug server on the developer's own machine.
    static constexpr const char* kDefaultUrl = "ws://127.0.0.1:5385";
    static constexpr const char* HeartBeatPackage = "{}";
    /// `_lastMsgTime` after the client closed a silent link itself.
    static constexpr std::int64_t kForcedCloseMark = std::numeric_limits<std::int64_t>::max();

    std::string ZarnDebugUrl = kDefaultUrl;
    bool ShowLog = false;
    /// Also connect inside the editor; this game has none, so it never matters here.
    bool UseInEditor = false;
    int DisconnectInterval = 55;
    int ReconnectInterval = 5000;
    int HeartbeatInterval = 5000;

    ZarnDebugClient();
    ~ZarnDebugClient() override;

    void Init();
    void UnInit();
    /// Queues a text frame; dropped unless connected.
    void Send(const std::string& text);
    /// Runs an "exec-lua" request and answers it with its "LuaResult" frame.
    void Exec(const engine::Value& request);
    /// Connecting 0, Open 1, Closing 2, Closed 3; 3 without a socket.
    int WebSocketState() const;
    bool Connected() const;
    static std::int64_t GetUnixTime();
    /// Seconds since the last frame from the server; 0 before the first.
    std::int64_t MsgIntervalTime() const;
    /// The announcement sent at every open.
    const engine::Value& HelloData() const { return _helloData; }
    /// The announcement of this device and build; `commitId` is added when one is known.
    static engine::Value BuildHelloData(const std::optional<std::string>& commitId);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    struct Shared;

    engine::Routine Start_Routine();
    engine::ScriptState& LuaEnv();

    std::shared_ptr<Shared> _shared;
    std::unique_ptr<engine::WebSocketConnection> _socket;
    engine::Value _helloData;
    std::unique_ptr<engine::ScriptState> _ownLuaEnv;
};

} // namespace Zarn
