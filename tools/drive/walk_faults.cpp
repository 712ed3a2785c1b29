/*
 * Wraps the built-in HTTP transport so that a walk script can spoil the outcome of one chosen
 * request. The script arms a fault for a method name, and the next request whose JSON body names
 * that method uses it up, while other requests pass straight through. The fault strikes only once
 * the inner transport has answered, so the server may already have carried out the call whose
 * reply the client loses. Script functions and transport share the armed fault and the fired flag
 * through a raw pointer.
 */
#include "tools/drive/walk_faults.h"

#include "engine/base/json.h"
#include "engine/net/http_transport.h"
#include "engine/script/script_state.h"
#include "tools/drive/walk_driver.h"
#include "tools/drive/walk_function.h"

#include <fmt/core.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace walks {
namespace {

using engine::Value;
using Args = std::span<const Value>;

enum class FaultKind { DropReply, KillServer, KillClient };

struct ArmedFault {
    std::string method;
    FaultKind kind;
};

/// The method a request of the game calls, from its JSON body; empty for other requests.
std::string MethodOf(const engine::HttpRequest& request) {
    // The empty check must come first, since front() on an empty string is undefined. A body that
    // does not open with a brace skips the parse.
    if (request.body.empty() || request.body.front() != '{')
        return {};
    const std::optional<Value> body = engine::Json::TryParse(request.body);
    const auto dict = body ? body->AsDict() : nullptr;
    const Value* method = dict ? dict->Find("method") : nullptr;
    return method != nullptr && method->Is<std::string>() ? method->Get<std::string>() : std::string();
}

engine::HttpResponse BrokenLink() {
    engine::HttpResponse response;
    response.failure = engine::HttpFailure::Connection;
    response.error = "the connection broke before the reply";
    return response;
}

/// The process's transport while a walk runs: the built-in one, with the armed fault applied to
/// the one request that it names.
class FaultingTransport final : public engine::HttpTransport {
public:
    FaultingTransport(WalkDriver& driver, std::unique_ptr<engine::HttpTransport> inner)
        : _driver(driver), _inner(std::move(inner)) {}

    // Holds at most one fault; arming again replaces one that has not struck yet.
    std::optional<ArmedFault> armed;
    bool fired = false;

    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request, engine::HttpCancelFlag cancel) override {
        // The match is exact and case-sensitive. A request without a method gives an empty name.
        if (!armed || MethodOf(request) != armed->method)
            return _inner->Send(std::move(request), std::move(cancel));
        const FaultKind kind = armed->kind;
        // Disarmed before the send, so a retry of the same method goes through untouched even
        // while this request is in flight. The kind is copied first because the reset destroys it.
        armed.reset();
        engine::TaskSource<engine::HttpResponse> answer;
        _inner->Send(std::move(request), std::move(cancel)).Then([this, kind, answer](auto) mutable {
            fired = true;
            switch (kind) {
            case FaultKind::DropReply:
                answer.SetResult(BrokenLink());
                break;
            case FaultKind::KillServer:
                // The walk may have stopped the server itself while the request was in flight; the
                // caller gets a broken link either way.
                if (_driver.ServerRunning())
                    _driver.StopServer();
                answer.SetResult(BrokenLink());
                break;
            case FaultKind::KillClient:
                // The game never reads this reply: what waits for it goes with the closed client.
                // The wait is kept, as a dead process's would be, rather than resumed in the next.
                Unanswered().push_back(answer);
                _driver.RestartAfterFrame();
                break;
            }
        });
        return answer.GetTask();
    }

private:
    static std::vector<engine::TaskSource<engine::HttpResponse>>& Unanswered() {
        // Allocated and never deleted, so the kept waits are not destroyed during static
        // destruction at exit.
        static auto* waits = new std::vector<engine::TaskSource<engine::HttpResponse>>();
        return *waits;
    }

    WalkDriver& _driver;
    std::unique_ptr<engine::HttpTransport> _inner;
};

FaultKind KindOf(const std::string& name) {
    if (name == "drop_reply")
        return FaultKind::DropReply;
    if (name == "kill_server")
        return FaultKind::KillServer;
    if (name == "kill_client")
        return FaultKind::KillClient;
    throw WalkFailure(fmt::format("fault_next: unknown fault \"{}\" (drop_reply, kill_server, kill_client)", name));
}

} // namespace

void WalkFaults::Install(engine::ScriptState& state, WalkDriver& driver) {
    auto owned = std::make_unique<FaultingTransport>(driver, engine::HttpTransport::MakeBuiltIn());
    // Taken before the move, which leaves the owning pointer null.
    FaultingTransport* transport = owned.get();
    engine::HttpTransport::SetDefault(std::move(owned));
    auto set = [&state](const char* name, WalkFunction::Body body) {
        state.SetGlobal(name,
                        Value(std::shared_ptr<engine::FunctionValue>(std::make_shared<WalkFunction>(std::move(body)))));
    };
    set("fault_next", [transport, &driver](Args args) {
        if (!driver.ServerRunning())
            throw WalkFailure("fault_next needs the local server");
        if (args.size() < 2 || !args[0].Is<std::string>() || !args[1].Is<std::string>())
            throw WalkFailure("fault_next takes a method and a fault");
        const std::string method = args[0].Get<std::string>();
        const std::string kind = args[1].Get<std::string>();
        // An unknown fault name throws before the assignment, so a fault armed earlier stays
        // armed.
        transport->armed = ArmedFault{method, KindOf(kind)};
        transport->fired = false;
        std::printf("  %s at the next \"%s\"\n", kind.c_str(), method.c_str());
        return Value();
    });
    set("fault_fired", [transport](Args) {
        const bool fired = transport->fired;
        // Reading clears the flag: after one fault strikes, the first call gives true and the
        // second false.
        transport->fired = false;
        return Value(fired);
    });
}

} // namespace walks
