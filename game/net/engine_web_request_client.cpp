#include "game/net/engine_web_request_client.h"

#include "engine/base/log.h"
#include "engine/net/http_transport.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace Zarn {
namespace {

// The requests in flight: their time limits, counted down once per frame by a frame stage of the
// running engine, and what to drop when that engine quits.
class PendingRequests {
public:
    using Outcome = engine::TaskSource<std::optional<engine::HttpResponse>>;

    static void Add(float seconds, std::shared_ptr<std::atomic<bool>> settled, engine::HttpCancelFlag cancel,
                    Outcome outcome) {
        auto& self = Inst();
        self.Attach();
        self._entries.push_back({seconds, std::move(settled), std::move(cancel), std::move(outcome)});
    }

private:
    struct Entry {
        float left;
        std::shared_ptr<std::atomic<bool>> settled;
        engine::HttpCancelFlag cancel;
        Outcome outcome;
    };

    static PendingRequests& Inst() {
        static PendingRequests pending;
        return pending;
    }

    void Attach() {
        engine::Engine* current = engine::Engine::Current();
        if (current == nullptr || !_counting.expired())
            return;
        // Requests left by an engine that closed without quitting belong to a run that is over.
        DropAll();
        auto counting = std::make_shared<bool>(true);
        _counting = counting;
        current->AddFrameStage("RequestTimeouts", engine::FrameStage::BeforeLateFrame, [this, counting] { Tick(); });
        current->Quitting().Add([this, counting] { DropAll(); });
    }

    void Tick() {
        const float delta = engine::Time::DeltaTime();
        std::vector<Outcome> expired;
        std::erase_if(_entries, [&](Entry& entry) {
            if (entry.settled->load())
                return true;
            entry.left -= delta;
            if (entry.left > 0.0f || entry.settled->exchange(true))
                return false;
            entry.cancel->store(true);
            expired.push_back(std::move(entry.outcome));
            return true;
        });
        for (auto& outcome : expired)
            outcome.SetResult(std::nullopt);
    }

    // The game is going: the transfers are stopped and what waits on them is released where it
    // waits. Nothing is woken, since the pages and profiles it would come back to are going too.
    void DropAll() {
        std::vector<Entry> entries = std::move(_entries);
        _entries.clear();
        for (Entry& entry : entries) {
            if (entry.settled->exchange(true))
                continue;
            entry.cancel->store(true);
            entry.outcome.Abandon();
        }
    }

    /// Alive while the running engine's frame stage counts down.
    std::weak_ptr<bool> _counting;
    std::vector<Entry> _entries;
};

// Counts the request coroutines alive, however they end: replied, failed or dropped.
std::atomic<int> liveRequests{0};
struct LiveRequest {
    LiveRequest() { ++liveRequests; }
    ~LiveRequest() { --liveRequests; }
    LiveRequest(const LiveRequest&) = delete;
    LiveRequest& operator=(const LiveRequest&) = delete;
};

} // namespace

EngineWebRequestClient::EngineWebRequestClient(std::string endpoint, std::string method)
    : _endpoint(std::move(endpoint)), _method(std::move(method)) {
    engine::Log::Info(_endpoint + " " + _method);
}

engine::Task<std::string> EngineWebRequestClient::Request(std::string body, std::string contentType,
                                                          std::vector<std::pair<std::string, std::string>> headers) {
    engine::HttpRequest request;
    request.url = _endpoint;
    request.method = _method;
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    for (const auto& [name, value] : headers) {
        if (name == "accept-encoding" && value == "gzip")
            request.acceptGzip = true;
    }
    request.headers = std::move(headers);

    const LiveRequest live;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto settled = std::make_shared<std::atomic<bool>>(false);
    PendingRequests::Outcome outcome;
    PendingRequests::Add(Timeout, settled, cancel, outcome);
    engine::HttpTransport::Default().Send(std::move(request), cancel).Then([outcome, settled](auto task) mutable {
        if (!settled->exchange(true))
            outcome.SetResult(task.Result());
    });

    std::optional<engine::HttpResponse> response = co_await outcome.GetTask();
    if (!response)
        throw RequestCanceledError("The request to " + _endpoint + " timed out after " +
                                   std::to_string(static_cast<int>(Timeout)) + " seconds.");
    _response = std::move(*response);
    if (_response.failure == engine::HttpFailure::Cancelled || _response.failure == engine::HttpFailure::TimedOut)
        throw RequestCanceledError(_response.error);
    if (!_response.Ok())
        throw HttpTransportError(_response.failure, _response.status, _response.error);
    co_return _response.body;
}

int EngineWebRequestClient::LiveCount() {
    return liveRequests.load();
}

std::optional<std::string> EngineWebRequestClient::GetResponseHeader(std::string_view name) const {
    return _response.Header(name);
}

} // namespace Zarn
