#pragma once

#include "engine/base/errors.h"
#include "engine/net/http_request.h"
#include "engine/scene/task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// An HTTP-level failure of one request: no link, an error status or a reply that could not be
/// received, with the status (0 when none) and the HTTP layer's description.
class HttpTransportError : public engine::Error {
public:
    HttpTransportError(engine::HttpFailure kind, long status, const std::string& message)
        : engine::Error(message), _kind(kind), _status(status) {}
    engine::HttpFailure Kind() const { return _kind; }
    long Status() const { return _status; }

private:
    engine::HttpFailure _kind;
    long _status;
};

/// A wait given up: the request's time limit passed before its reply came.
class RequestCanceledError : public engine::Error {
public:
    using engine::Error::Error;
};

/// One game-server HTTP request over the engine's transport. The time limit counts the frames'
/// scaled time, so it stands still while the game's time scale is 0; when it passes first, the
/// transfer is abandoned and the call fails with `RequestCanceledError`. When the engine quits,
/// every request still in flight is dropped: its transfer stops, and the coroutines waiting on it
/// are freed where they wait, none of them resumed.
class EngineWebRequestClient {
public:
    static inline float Timeout = 30.0f;

    /// Requests alive now, from their start until they end or are dropped.
    static int LiveCount();

    EngineWebRequestClient(std::string endpoint, std::string method);

    /// The reply body; throws `HttpTransportError` or `RequestCanceledError`.
    engine::Task<std::string> Request(std::string body, std::string contentType,
                                      std::vector<std::pair<std::string, std::string>> headers);
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

private:
    std::string _endpoint;
    std::string _method;
    engine::HttpResponse _response;
};

} // namespace Zarn
