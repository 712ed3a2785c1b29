/*
 * Adds the user interface's part to the processed game-server call: a disconnect page for
 * network-error codes and, in the blocked form, input switched off around the call. The blocked
 * form goes through Request, so it brings up the same page.
 */
#include "game/net/client.h"

#include "engine/base/log.h"
#include "game/net/async_json_rpc.h"
#include "game/net/plane_request.h"
#include "game/ui/pages/page_hepler.h"

namespace Zarn {

engine::Task<JsonRPCResult> Client::Request(std::string method, std::vector<engine::Value> arguments) {
    JsonRPCResult reply = co_await AsyncJsonRPC::Request(std::move(method), std::move(arguments));
    // JsonRPCResult gives code 400 to a text that is not a JSON object, so an unreadable reply is
    // treated like a lost connection.
    if (IsNetworkError(reply.Code())) {
        engine::Log::Warning("ConnectFailed " + std::to_string(reply.Code()));
        ZarnGUI::PageHepler::ShowDisconnectPage(reply.Code(), reply.ErrorMsg().value_or(""));
    }
    co_return reply;
}

engine::Task<JsonRPCResult> Client::BlockedRequest(std::string method, std::vector<engine::Value> arguments) {
    // The pages take no taps while the request runs, so a second quick tap sends nothing.
    ZarnGUI::PageHepler::SetInputEnabled(false);
    JsonRPCResult reply = co_await Request(std::move(method), std::move(arguments));
    ZarnGUI::PageHepler::SetInputEnabled(true);
    co_return reply;
}

engine::Task<JsonRPCResult> Client::BlockedRequest(PlaneRequest request) {
    return BlockedRequest(std::move(request.Method), std::move(request.Params));
}

void AsyncRPCExtensions::OnRequestSuccess(engine::Task<JsonRPCResult> call, Action action) {
    call.Then([action = std::move(action)](const engine::Task<JsonRPCResult>& done) {
        const JsonRPCResult reply = done.Result();
        // The action is tested because calling an empty std::function throws.
        if (reply.Success() && action)
            action(reply);
    });
}

// Failed replies reach the action too, so it has to check Success itself.
void AsyncRPCExtensions::OnRequestCompleted(engine::Task<JsonRPCResult> call, Action action) {
    call.Then([action = std::move(action)](const engine::Task<JsonRPCResult>& done) {
        const JsonRPCResult reply = done.Result();
        if (action)
            action(reply);
    });
}

} // namespace Zarn
