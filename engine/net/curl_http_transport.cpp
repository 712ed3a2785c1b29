/*
 * Runs each HTTP request as a blocking libcurl transfer on a thread of its own and delivers the
 * outcome through a task. Send checks the address first; its thread then calls Perform, which
 * configures a curl handle and lets curl call back into CollectHeader, CollectBody and Progress,
 * with one Transfer as their shared state. Transfer failures travel inside the HttpResponse. The
 * default transport, the hosts allowed over plain HTTP and the in-flight count are shared by the
 * whole process.
 */
#include "engine/base/log.h"
#include "engine/net/http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <set>
#include <thread>

namespace engine {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The host of an address: between "://" and the port, path or end; brackets of IPv6 removed.
std::string HostOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos)
        rest = rest.substr(at + 1);
    if (rest.starts_with('[')) {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string() : Lower(rest.substr(1, close - 1));
    }
    return Lower(rest.substr(0, rest.find(':')));
}

// Entries are lower-case and carry no port, to match what HostOf returns.
std::set<std::string>& TrustedPlainHosts() {
    static std::set<std::string> hosts;
    return hosts;
}

// Expects the host as HostOf returns it, in lower case and without brackets. The test for digits
// and dots keeps out names such as "127.example.com".
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1")
        return true;
    if (!host.starts_with("127."))
        return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

// Has to run before the first easy handle is made; call_once makes threads that arrive together
// wait until the one initialisation is done.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State of a single transfer. It lives on Perform's stack, and curl passes its address to each
// callback; onBody points into the request, which must outlive the transfer.
struct Transfer {
    HttpResponse response;
    HttpCancelFlag cancel;
    CURL* curl = nullptr;
    const std::function<bool(std::string_view)>* onBody = nullptr;
};

// Returning fewer bytes than were delivered makes curl stop with CURLE_WRITE_ERROR, so 0 is how a
// block declined by onBody ends the transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->onBody != nullptr && *transfer->onBody) {
        long status = 0;
        // The status is already known here, since the reply's headers arrive before its body.
        curl_easy_getinfo(transfer->curl, CURLINFO_RESPONSE_CODE, &status);
        // An error reply is kept whole, so that its body can still be read.
        if (status < 400)
            return (*transfer->onBody)(std::string_view(data, size * count)) ? size * count : 0;
    }
    transfer->response.body.append(data, size * count);
    return size * count;
}

// curl passes one complete header line per call, with its line end and no terminating null.
// "Content-Type: text/html\r\n" is stored as "Content-Type" and "text/html"; the blank line that
// ends the headers matches neither branch and is dropped.
size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
    const std::string_view line(data, size * count);
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
            value.remove_suffix(1);
        static_cast<Transfer*>(user)->response.headers.emplace_back(std::string(line.substr(0, colon)), value);
    } else if (line.starts_with("HTTP/")) {
        // A new status line (after a redirect or "100 Continue") starts a new set of headers.
        static_cast<Transfer*>(user)->response.headers.clear();
    }
    return size * count;
}

// A nonzero result makes curl stop with CURLE_ABORTED_BY_CALLBACK. Without a cancel flag the
// transfer runs on to its end or time limit.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& cancel = static_cast<Transfer*>(user)->cancel;
    return cancel && cancel->load() ? 1 : 0;
}

// Blocks the calling thread until the transfer ends. CURLOPT_FOLLOWLOCATION stays at its default
// of off, so a 3xx reply comes back as an ordinary result for the caller to handle.
HttpResponse Perform(const HttpRequest& request, HttpCancelFlag cancel) {
    Transfer transfer;
    transfer.cancel = std::move(cancel);
    HttpResponse& response = transfer.response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.failure = HttpFailure::DataProcessing;
        response.error = "the HTTP layer could not start a transfer";
        return response;
    }
    curl_slist* headers = nullptr;
    if (!request.contentType.empty())
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    for (const auto& [name, value] : request.headers) {
        // "accept-encoding" is curl's own, so that it also decodes what it asked for.
        if (Lower(name) == "accept-encoding")
            continue;
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // A header with nothing after the colon removes curl's own one; otherwise curl may hold back a
    // larger body while it waits for "100 Continue".
    headers = curl_slist_append(headers, "Expect:");

    transfer.curl = curl;
    transfer.onBody = &request.onBody;
    if (request.onBody)
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 2048L);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would affect the whole process while
    // transfers run on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // This replaces only the method word; CURLOPT_POST below is what makes curl send a body, so a
    // PUT with a body still goes out as PUT.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method == "POST" || !request.body.empty()) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying the data, so the request must stay unchanged
        // until the transfer ends. The explicit size lets the body contain null bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.acceptGzip)
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    // Read after a failure too, because the default case below depends on whether a status ever
    // arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
        switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SEND_ERROR:
            response.failure = HttpFailure::Connection;
            break;
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_WRITE_ERROR:
            response.failure = HttpFailure::Cancelled;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            response.failure = HttpFailure::TimedOut;
            break;
        default:
            // A status of 0 means that no reply began. If a 200 arrived and the body then broke
            // off, the failure is DataProcessing.
            response.failure = response.status == 0 ? HttpFailure::Connection : HttpFailure::DataProcessing;
        }
    } else if (response.status >= 400) {
        response.failure = HttpFailure::HttpStatus;
        response.error = "HTTP/1.1 " + std::to_string(response.status);
    }
    // The list must last until the transfer is over, as curl uses it without copying.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

std::atomic<int> gInFlight{0};

class CurlHttpTransport final : public HttpTransport {
public:
    Task<HttpResponse> Send(HttpRequest request, HttpCancelFlag cancel) override {
        TaskSource<HttpResponse> source;
        if (!AllowsAddress(request.url)) {
            HttpResponse refused;
            refused.failure = HttpFailure::Connection;
            refused.error = "plain HTTP is refused for a host other than loopback";
            source.SetResult(std::move(refused));
            return source.GetTask();
        }
        GlobalInit();
        ++gInFlight;
        // The detached thread is never joined, so it owns the request and the cancel flag. It
        // doesn't capture this, which lets the transport be replaced while requests are still
        // running.
        std::thread([source, request = std::move(request), cancel = std::move(cancel)]() mutable {
            HttpResponse response = Perform(request, std::move(cancel));
            // Lowered before the result is set, so that whoever the result wakes no longer finds
            // this request counted.
            --gInFlight;
            source.SetResult(std::move(response));
        }).detach();
        return source.GetTask();
    }
};

std::unique_ptr<HttpTransport>& Slot() {
    static std::unique_ptr<HttpTransport> transport;
    return transport;
}

} // namespace

// The built-in transport is created on first use, and again on the next call after SetDefault has
// emptied the slot.
HttpTransport& HttpTransport::Default() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<CurlHttpTransport>();
    return *slot;
}

std::unique_ptr<HttpTransport> HttpTransport::MakeBuiltIn() {
    return std::make_unique<CurlHttpTransport>();
}

int HttpTransport::InFlight() {
    return gInFlight.load();
}

// The previous transport is destroyed here, so references obtained earlier from Default must no
// longer be used.
void HttpTransport::SetDefault(std::unique_ptr<HttpTransport> transport) {
    Slot() = std::move(transport);
}

bool HttpTransport::AllowsAddress(std::string_view url) {
    const std::string lower = Lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    if (lower.starts_with("https://") || lower.starts_with("wss://"))
        return true;
    // Other schemes are turned down before the debug exception is reached, so it doesn't apply to
    // them.
    if (!lower.starts_with("http://") && !lower.starts_with("ws://"))
        return false;
    const std::string host = HostOf(url);
    return kDebugBuild || IsLoopbackHost(host) || TrustedPlainHosts().contains(Lower(host));
}

// The host is given without scheme, port or brackets, since a name with a port would not match;
// the entry then holds for all ports.
void HttpTransport::TrustPlainHost(std::string host) {
    TrustedPlainHosts().insert(Lower(host));
}

} // namespace engine
