#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// One HTTP exchange with a server under test, over a real socket.
struct HttpResult {
    int status = 0;
    std::map<std::string, std::string> headers; // lower-case names
    std::string body;
};

HttpResult HttpPost(const std::string& address, unsigned short port, const std::string& path, const std::string& body,
                    const std::map<std::string, std::string>& headers = {});
HttpResult HttpGet(const std::string& address, unsigned short port, const std::string& target,
                   const std::map<std::string, std::string>& headers = {});

/// A WebSocket client for the realtime channel's tests, with per-message deflate like the game's.
class TestSocket {
public:
    TestSocket(const std::string& address, unsigned short port, const std::string& path);
    ~TestSocket();

    void Send(const std::string& text);
    /// The next text frame, or nothing when the link closed or the wait ran out.
    std::optional<std::string> Receive(std::chrono::milliseconds wait = std::chrono::milliseconds(3000));
    /// The close code the server sent, once the link has closed (0 before).
    std::uint16_t CloseCode() const { return _closeCode; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::uint16_t _closeCode = 0;
};

} // namespace testing_support
