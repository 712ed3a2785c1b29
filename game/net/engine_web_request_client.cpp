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

// The time limits of the requests in flight, counted down once per frame by a frame stage of
// the running engine.
class RequestTimeouts {
public:
    static void Add(float seconds, std::shared_ptr<std::atomic<bool>> settled, std::function<void()> onExpired) {
        auto& self = Inst();
        self.Attach();
        self._entries.push_back({seconds, std::move(settled), std::move(onExpired)});
    }

private:
    struct Entry {
        float left;
        std::shared_ptr<std::atomic<bool>> settled;
        std::function<void()> onExpired;
    };

    static RequestTimeouts& Inst() {
        static RequestTimeouts timeouts;
        return timeouts;
    }

    void Attach() {
        engine::Engine* current = engine::Engine::Current();
        if (current == nullptr || !_counting.expired())
            return;
        // The engine that counted down has closed, and the requests it counted went with its run:
        // what waited for them must not be woken in this one.
        _entries.clear();
        auto counting = std::make_shared<bool>(true);
        _counting = counting;
        current->AddFrameStage("RequestTimeouts", engine::FrameStage::BeforeLateFrame, [this, counting] { Tick(); });
    }

    void Tick() {
        const float delta = engine::Time::DeltaTime();
        std::vector<std::function<void()>> expired;
        std::erase_if(_entries, [&](Entry& entry) {
            if (entry.settled->load())
                return true;
            entry.left -= delta;
            if (entry.left > 0.0f)
                return false;
            expired.push_back(std::move(entry.onExpired));
            return true;
        });
        for (auto& fire : expired)
            fire();
    }

    /// Alive while the running engine's frame stage counts down.
    std::weak_ptr<bool> _counting;
    std::vector<Entry> _entries;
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

    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto settled = std::make_shared<std::atomic<bool>>(false);
    engine::TaskSource<std::optional<engine::HttpResponse>> outcome;
    engine::HttpTransport::Default().Send(std::move(request), cancel).Then([outcome, settled](auto task) mutable {
        if (!settled->exchange(true))
            outcome.SetResult(task.Result());
    });
    RequestTimeouts::Add(Timeout, settled, [outcome, settled, cancel]() mutable {
        if (settled->exchange(true))
            return;
        cancel->store(true);
        outcome.SetResult(std::nullopt);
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

std::optional<std::string> EngineWebRequestClient::GetResponseHeader(std::string_view name) const {
    return _response.Header(name);
}

} // namespace Zarn
