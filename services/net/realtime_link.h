#pragma once

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// One open WebSocket connection as the realtime service sees it. Calls come on the server's
/// thread; the transport queues the frames in order.
class RealtimeLink {
public:
    virtual ~RealtimeLink() = default;
    virtual void SendText(std::string text) = 0;
    /// Sends a close frame with the code and drops the connection after it.
    virtual void Close(std::uint16_t code, std::string reason) = 0;
};

/// What the transport tells the realtime service. Every call comes on the server's thread.
class RealtimeHandler {
public:
    virtual ~RealtimeHandler() = default;
    virtual void OnOpen(RealtimeLink& link) = 0;
    virtual void OnText(RealtimeLink& link, const std::string& text) = 0;
    virtual void OnClosed(RealtimeLink& link) = 0;
    /// Once a second, for idle and login time-outs.
    virtual void OnTick() = 0;
};

} // namespace Zarn::Services
