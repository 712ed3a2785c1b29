#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One HTTP exchange as the game asks for it: the address, the method, the body with its content
/// type and the headers in the order they are sent. `acceptGzip` asks for a compressed reply and
/// has it decoded before the body is read; `timeoutSeconds` 0 leaves the wait to the caller.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    bool acceptGzip = false;
    int timeoutSeconds = 0;
    /// When set, a reply with a status below 400 is handed over here in blocks of at most 2 KiB as
    /// it arrives, on the transfer's thread, instead of being kept in `body`; returning false ends
    /// the transfer as cancelled. A download writes each block to its file as it comes, so that a
    /// broken transfer can resume from the file's length.
    std::function<bool(std::string_view block)> onBody;
};

/// How an exchange failed: no link to the host, an HTTP error status (400 and above), a reply that
/// could not be received or decoded, or a wait given up by the caller or the time limit.
enum class HttpFailure : std::uint8_t { None, Connection, HttpStatus, DataProcessing, Cancelled, TimedOut };

/// What came back: the status, the decoded body and the headers, or the failure with its text.
/// An error status keeps its body, so that a JSON error reply can still be read.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    HttpFailure failure = HttpFailure::None;
    std::string error;

    bool Ok() const { return failure == HttpFailure::None; }
    /// A reply header by name, letters compared without case; nothing when absent.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Set by whoever gives up waiting; the transfer stops at its next progress step.
using HttpCancelFlag = std::shared_ptr<std::atomic<bool>>;

} // namespace engine
