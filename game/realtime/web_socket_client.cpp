/*
 * Wraps one engine socket, turning its callbacks into an awaitable `Connect` result and into
 * events raised on the main thread. The handlers run outside the main thread and hold a shared
 * block instead of the client, so an event queued before the client's destruction finds `alive`
 * false and is skipped. A close before the link opens only settles `Connect` with false; a later
 * one raises `OnClosed` and then `AfterClosed`.
 */
#include "game/realtime/web_socket_client.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/net/websocket_connection.h"
#include "game/net/log_mask.h"
#include "game/realtime/main_thread_dispatcher.h"

#include <atomic>
#include <ctime>

namespace Zarn::Realtime {

// What the socket's thread reaches: the client may be gone when a late event arrives.
struct WebSocketClient::Shared {
    WebSocketClient* owner;
    std::atomic<bool> alive{true};
};

WebSocketClient::WebSocketClient() : _shared(std::make_shared<Shared>(this)) {}

WebSocketClient::~WebSocketClient() {
    // Cleared before the socket goes, so callbacks already queued for the main thread return
    // without touching the owner.
    _shared->alive = false;
    _ws.reset();
}

engine::Task<bool> WebSocketClient::Connect(std::string url) {
    if (_ws) {
        const auto state = _ws->State();
        engine::Log::Info("Connect " + url + " " + std::to_string(static_cast<int>(state)));
        if (state == engine::WebSocketConnection::ReadyState::Open)
            co_return true;
        if (state == engine::WebSocketConnection::ReadyState::Connecting ||
            state == engine::WebSocketConnection::ReadyState::Closing) {
            engine::Log::Warning(engine::Format("ReadyState:{0} 不正确", static_cast<int>(state)));
            co_return false;
        }
    }
    // A closed socket is used again for the same URL; a different URL replaces it.
    if (!_ws || _ws->Url() != url)
        _ws = std::make_unique<engine::WebSocketConnection>(url);
    _url = url;

    engine::TaskSource<bool> opened;
    // Shared by the open and close handlers: whichever exchanges it first sets the result, so the
    // task is completed once.
    auto settled = std::make_shared<std::atomic<bool>>(false);
    auto shared = _shared;
    // Copied for the handlers, so changing `LogEventMsg` later affects their own logging only from
    // the next `Connect`.
    const bool log = LogEventMsg;
    engine::WebSocketConnection::Handlers handlers;
    handlers.onOpen = [opened, settled, log]() mutable {
        if (log)
            engine::Log::Info("onOpen " + std::to_string(std::time(nullptr)));
        if (!settled->exchange(true))
            opened.SetResult(true);
    };
    // Errors are only logged; a failed attempt is settled by the close handler.
    handlers.onError = [log](const std::string& message) {
        if (log)
            engine::Log::Info("OnWebSocketError " + message);
    };
    handlers.onMessage = [shared, log](const std::string& text) {
        // Empty "{}" frames are kept out of the log. The info line gives only the size, and the
        // content goes to the debug log through the mask.
        if (log && text != "{}") {
            engine::Log::Info("OnWebSokectMessage: " + std::to_string(text.size()) + " bytes");
            engine::Log::Debug("OnWebSokectMessage " + LogMask::Json(text));
        }
        MainThreadDispatcher::DispatchToMainThread([shared, text] {
            if (!shared->alive)
                return;
            WebSocketClient* owner = shared->owner;
            owner->OnMessage.Invoke(text);
            // Checked again because a listener of `OnMessage` may have destroyed the client, which
            // would leave `owner` dangling.
            if (shared->alive)
                owner->AfterMessage.Invoke(text);
        });
    };
    handlers.onClose = [opened, settled, shared, log](int code, const std::string& reason, bool clean) mutable {
        if (log)
            engine::Log::Info("OnWebSocketClose " + std::to_string(code) + " " + reason + " " +
                              (clean ? "True" : "False"));
        // For a refused connection the flag is still false, so `Connect` gets false and no event
        // is raised. After a successful open it is already true and the close is passed on below.
        if (!settled->exchange(true)) {
            opened.SetResult(false);
            return;
        }
        MainThreadDispatcher::DispatchToMainThread([shared, code, reason] {
            if (!shared->alive)
                return;
            WebSocketClient* owner = shared->owner;
            // Undoes the increment `Connect` makes after a successful open; a failed open returned
            // above and never counted.
            --owner->_eventCount;
            if (owner->LogEventMsg)
                engine::Log::Info("RemoveWebSocketEvent : " + std::to_string(owner->_eventCount));
            owner->OnClosed.Invoke(code, reason, std::nullopt);
            if (shared->alive)
                owner->AfterClosed.Invoke(code, reason, std::nullopt);
        });
    };
    // Installed before connecting, so that no early event is missed.
    _ws->SetHandlers(std::move(handlers));
    _ws->ConnectAsync();
    const bool open = co_await opened.GetTask();
    if (open && _shared->alive) {
        ++_eventCount;
        if (LogEventMsg)
            engine::Log::Info("AddWebSocketEvent : " + std::to_string(_eventCount));
    }
    co_return open;
}

void WebSocketClient::Send(const std::string& text) {
    // Without a socket the text is dropped and the caller is not told.
    if (!_ws)
        return;
    if (LogEventMsg && text != "{}") {
        engine::Log::Info("Send : " + std::to_string(text.size()) + " bytes");
        engine::Log::Debug("Send : " + LogMask::Json(text));
    }
    _ws->Send(text);
}

// The socket object stays in place, and the events follow from its close handler.
void WebSocketClient::Close(std::optional<int> code) {
    if (LogEventMsg)
        engine::Log::Info("Close");
    if (_ws)
        _ws->Close(code);
}

bool WebSocketClient::IsOpen() const {
    return _ws && _ws->IsAlive();
}

std::string WebSocketClient::DebugWebSocket() const {
    if (!_ws)
        return {};
    return engine::Format("url={0}\n", _url) +
           engine::Format("IsAlive={0}\n", std::string(IsOpen() ? "True" : "False")) +
           engine::Format("EventCount={0}\n", _eventCount);
}

} // namespace Zarn::Realtime
