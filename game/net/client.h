#pragma once

#include "engine/scene/task.h"
#include "game/net/json_rpc_result.h"

#include <functional>
#include <string>
#include <vector>

namespace Zarn {

struct PlaneRequest;

/// The facade features call the game server through. `Request` brings up the disconnect page
/// for a transport failure (codes 400 to 505), whose only button logs out; `BlockedRequest` also
/// blocks the hangar's input while the call runs. Nothing is retried: a failure is reported once.
class Client {
public:
    static engine::Task<JsonRPCResult> Request(std::string method, std::vector<engine::Value> arguments = {});
    static engine::Task<JsonRPCResult> BlockedRequest(std::string method, std::vector<engine::Value> arguments = {});
    static engine::Task<JsonRPCResult> BlockedRequest(PlaneRequest request);
    /// 400 to 505 inclusive; -1 is not a network error.
    static bool IsNetworkError(std::int32_t code) { return code >= 400 && code <= 505; }
};

/// Continuations on a game-server call: run on the main thread once the reply is in. A fault of
/// the call, or an exception of the action, is logged and nothing else runs.
class AsyncRPCExtensions {
public:
    using Action = std::function<void(const JsonRPCResult&)>;
    /// Runs the action only for a successful reply.
    static void OnRequestSuccess(engine::Task<JsonRPCResult> call, Action action);
    /// Runs the action for every completed reply.
    static void OnRequestCompleted(engine::Task<JsonRPCResult> call, Action action);
    /// Runs the action with the result of a realtime command, present or not.
    template <typename Result>
    static void ContinueWith(engine::Task<Result> command, std::function<void(const Result&)> action) {
        command.Then([action = std::move(action)](const engine::Task<Result>& done) {
            const Result result = done.Result();
            if (action)
                action(result);
        });
    }
};

} // namespace Zarn
