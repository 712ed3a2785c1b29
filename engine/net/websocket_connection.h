#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// One client WebSocket link ("ws://host:port/path"), with per-message deflate offered to the
/// server. It runs on a thread of its own: every handler is called there, never on the main
/// thread, and `Send` and `Close` may be called from any thread. A link that closes with a close
/// frame reports its code and reason; one that drops without a frame reports 1006.
class WebSocketConnection {
public:
    enum class ReadyState : std::uint8_t { Connecting, Open, Closing, Closed };

    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        std::function<void(int code, const std::string& reason, bool clean)> onClose;
        std::function<void(const std::string& message)> onError;
    };

    explicit WebSocketConnection(std::string url);
    /// Closes the link and waits for its thread; no handler runs after this returns.
    ~WebSocketConnection();
    WebSocketConnection(const WebSocketConnection&) = delete;
    WebSocketConnection& operator=(const WebSocketConnection&) = delete;

    const std::string& Url() const;
    /// Replaces the handlers; takes effect for the events raised after it.
    void SetHandlers(Handlers handlers);
    /// Starts connecting; the outcome comes as `onOpen`, or `onError` and `onClose`. A link that
    /// is not closed is left alone. A refused address (see `HttpTransport::AllowsAddress`) fails.
    void ConnectAsync();
    /// Queues one text frame; dropped when the link is not open.
    void Send(std::string text);
    /// Starts the closing handshake, with a status code or without one.
    void Close(std::optional<int> code = std::nullopt);
    ReadyState State() const;
    bool IsAlive() const { return State() == ReadyState::Open; }
    /// How many links of the process are connecting now.
    static int ConnectingCount();

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace engine
