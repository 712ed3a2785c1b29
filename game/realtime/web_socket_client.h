#pragma once

#include "engine/base/event.h"
#include "engine/scene/task.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class WebSocketConnection;
}

namespace Zarn::Realtime {

/// The realtime channel's socket: connects with per-message deflate, sends text from any thread,
/// and raises every received frame (`OnMessage`) and the close of the link (`OnClosed`) on the
/// main thread, in the order they arrived.
class WebSocketClient {
public:
    WebSocketClient();
    ~WebSocketClient();

    engine::Event<int, std::string, std::optional<std::string>> OnClosed;
    engine::Event<std::string> OnMessage;
    /// Raised right after `OnClosed` and `OnMessage`, for the pending commands: their owners
    /// hear of a frame or a drop before the commands complete.
    engine::Event<int, std::string, std::optional<std::string>> AfterClosed;
    engine::Event<std::string> AfterMessage;
    bool LogEventMsg = false;

    /// Whether the link opened; a socket that is open answers true at once, one that is
    /// connecting or closing false at once.
    engine::Task<bool> Connect(std::string url);
    void Send(const std::string& text);
    void Close(std::optional<int> code = std::nullopt);
    bool IsOpen() const;
    const std::string& Url() const { return _url; }
    int EventCount() const { return _eventCount; }
    std::string DebugWebSocket() const;

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
    std::unique_ptr<engine::WebSocketConnection> _ws;
    std::string _url;
    int _eventCount = 0;
};

} // namespace Zarn::Realtime
