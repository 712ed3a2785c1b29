#pragma once

#include "engine/net/http_request.h"
#include "engine/scene/task.h"

#include <memory>

namespace engine {

/// Sends HTTP requests off the main thread; the task resumes its waiters on the main thread.
/// Addresses are checked first: HTTPS always, with the server's certificate and name verified;
/// plain HTTP only for a loopback host, or in a debug build. A refused address fails as a
/// connection failure without anything being sent.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual Task<HttpResponse> Send(HttpRequest request, HttpCancelFlag cancel = nullptr) = 0;

    /// The process's transport (libcurl unless replaced).
    static HttpTransport& Default();
    /// A transport of the built-in kind, for one that passes requests on to it.
    static std::unique_ptr<HttpTransport> MakeBuiltIn();
    /// Replaces the process's transport; null restores the built-in one.
    static void SetDefault(std::unique_ptr<HttpTransport> transport);

    /// Whether the address may be reached: "https://" always, "http://" (and "ws://") only for
    /// 127.0.0.0/8, "localhost", [::1] or a host trusted with `TrustPlainHost`, unless the
    /// build is a debug build.
    static bool AllowsAddress(std::string_view url);
    /// Lets plain "http://" and "ws://" reach a host that the program's owner named for play on
    /// a trusted network.
    static void TrustPlainHost(std::string host);
    /// How many requests of the built-in transport are on their way now.
    static int InFlight();
};

} // namespace engine
