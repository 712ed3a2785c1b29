/*
 * Sends one HTTP request per component at a time and reports the outcome through a callback. Each
 * `Communicate` asks `Refuses` first, marks the wrapper busy, picks GET or POST by whether there
 * is a body, and starts `Run`, which awaits the transfer, calls back and frees the wrapper again.
 */
#include "game/net/web_request_wrapper.h"

#include "engine/base/log.h"
#include "engine/net/http_transport.h"
#include "engine/scene/game_object.h"

namespace Zarn {
namespace {

// Works byte by byte, so a multi-byte character becomes several escapes; '/' (0x2F) becomes "%2F".
std::string FormEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

} // namespace

// The fields ("a", "b c") and ("d", "1/2") give "a=b+c&d=1%2F2". Order and duplicate names are
// kept.
std::string WebRequestWrapper::FormBody(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + FormEncode(name) + "=" + FormEncode(value);
    return body;
}

bool WebRequestWrapper::Refuses() {
    if (_destroyed) {
        engine::Log::Error(TypeName() + " has destroyed");
        return true;
    }
    if (!_idle) {
        engine::Log::Error(TypeName() + " is in working");
        return true;
    }
    return false;
}

bool WebRequestWrapper::Communicate(const std::string& url,
                                    const std::vector<std::pair<std::string, std::string>>& form, Callback callback) {
    if (Refuses())
        return false;
    // Marked busy before the routine starts, so a second call is refused while the first is under
    // way.
    _idle = false;
    if (form.empty())
        StartRoutine(Run(url, "GET", "", "", std::move(callback)));
    else
        StartRoutine(Run(url, "POST", FormBody(form), kFormContentType, std::move(callback)));
    return true;
}

bool WebRequestWrapper::Communicate(const std::string& url, const std::optional<std::string>& json, Callback callback) {
    if (Refuses())
        return false;
    _idle = false;
    if (!json || json->empty())
        StartRoutine(Run(url, "GET", "", "", std::move(callback)));
    else
        StartRoutine(Run(url, "POST", *json, "application/json", std::move(callback)));
    return true;
}

// The strings and the callback are taken by value because the routine outlives the call that
// started it.
engine::Routine WebRequestWrapper::Run(std::string url, std::string method, std::string body, std::string contentType,
                                       Callback callback) {
    const bool fetch = dynamic_cast<WebFetchWrapper*>(this) != nullptr;
    engine::HttpRequest request;
    request.url = std::move(url);
    request.method = std::move(method);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    request.timeoutSeconds = fetch ? 0 : Timeout;
    const engine::HttpResponse response = co_await engine::HttpTransport::Default().Send(std::move(request));
    // The callback runs while the wrapper is still busy, so a new `Communicate` on the same
    // wrapper from inside it is refused. The callback may be empty.
    if (callback) {
        if (!response.Ok())
            callback(false, response.error, std::nullopt);
        else if (fetch || response.status == SuccessResponseCode)
            callback(true, std::nullopt, response.body);
        else
            callback(false, std::to_string(response.status) + "\n" + response.body, std::nullopt);
    }
    _idle = true;
    if (DestroyAfterDone) {
        // Set before the destroy call, so `Available` is false from here on although `_idle` is
        // already true.
        _destroyed = true;
        engine::Object::Destroy(this);
    }
}

bool WebFetchWrapper::Communicate(const std::string& url, const std::optional<std::string>& bytes, Callback callback) {
    if (Refuses())
        return false;
    _idle = false;
    // Only an absent value means GET; empty bytes are still posted, unlike empty JSON text in the
    // base class.
    if (bytes)
        StartRoutine(Run(url, "POST", *bytes, "application/octet-stream", std::move(callback)));
    else
        StartRoutine(Run(url, "GET", "", "", std::move(callback)));
    return true;
}

} // namespace Zarn
