/*
 * Turns a method name and its arguments into an HTTP post to the game server, and the answer into
 * a JsonRPCResult. Control runs from the processed Request through RawRequest, which builds body
 * and headers, to the general Request, which makes the transfer. An HttpTransportError is turned
 * into a JSON reply there, so it takes the same way through parsing and processing as a server's
 * answer.
 */
#include "game/net/async_json_rpc.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/device/device_info.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/cfg_update_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/engine_web_request_client.h"
#include "game/net/log_mask.h"
#include "game/net/plane_request.h"
#include "game/net/rpc_result_processer.h"
#include "game/net/server_config.h"

#include <charconv>

#include <fmt/format.h>

namespace Zarn {
namespace {

std::string OperatingSystem() {
    for (const auto& [name, value] : engine::DeviceInfo::SystemProperties()) {
        if (name == "operatingSystem" || name == "OperatingSystem")
            return value;
    }
    // With neither spelling present the first property stands in, or an empty string when there
    // are none.
    const auto properties = engine::DeviceInfo::SystemProperties();
    return properties.empty() ? std::string() : properties.front().second;
}

} // namespace

std::string AsyncJsonRPC::BuildBody(const JsonRPCParam& request) {
    auto params = std::make_shared<engine::ValueList>();
    for (const engine::Value& value : request.Values)
        params->Add(value);
    const auto& userId = Identifys::UserId();
    // The id's place is filled even without a user, so the arguments 7 and "a" then go out as
    // [7,"a",null] and the count does not depend on the login.
    params->Add(userId ? engine::Value(*userId) : engine::Value());
    auto body = std::make_shared<engine::ValueDict>();
    body->Set("method", request.Method);
    body->Set("params", engine::Value(params));
    return engine::Json::Write(engine::Value(body));
}

AsyncJsonRPC::Headers AsyncJsonRPC::BuildHeaders() {
    Headers headers = {
        {"Version", GameConfig::Version()},
        {"Channel", GameConfig::ChannelId()},
        {"Platform", GameConfig::PlatformName()},
        {"OperatingSystem", OperatingSystem()},
        {"Cfgversion", std::to_string(CfgUpdateMgr::BasicCfgVersionCode())},
    };
    // EngineWebRequestClient compares this name and value exactly, in lower case, to turn gzip on
    // for the transfer.
    if (UseGZip)
        headers.emplace_back("accept-encoding", "gzip");
    return headers;
}

std::string AsyncJsonRPC::MakeErrorResponseJson(std::int32_t code, const std::string& message) {
    auto reply = std::make_shared<engine::ValueDict>();
    reply->Set("code", code);
    reply->Set("errorMsg", message);
    return engine::Json::Write(engine::Value(reply));
}

engine::Task<AsyncJsonRPC::RawReply> AsyncJsonRPC::RawRequest(std::string endpoint, JsonRPCParam request) {
    if (ShowLog)
        engine::Log::Info(endpoint);
    std::string body = BuildBody(request);
    // The info lines say what went and came back; the bodies, masked, are for debugging only.
    if (ShowLog) {
        engine::Log::Info(fmt::format("Request {}: {} bytes", request.Method, body.size()));
        engine::Log::Debug("<color=red>" + LogMask::RequestBody(body) + "</color>");
    }
    // The body is moved away here, which is why its size and masked text are logged before this
    // step.
    RawReply reply = co_await Request(std::move(endpoint), "POST", std::move(body), "application/json", BuildHeaders());
    if (ShowLog)
        engine::Log::Info(fmt::format("Reply {}: code {}, {} bytes", request.Method, reply.code, reply.text.size()));
    co_return reply;
}

engine::Task<AsyncJsonRPC::RawReply> AsyncJsonRPC::Request(std::string endpoint, std::string method, std::string body,
                                                           std::string contentType, Headers headers) {
    EngineWebRequestClient client(endpoint, method);
    RawReply reply;
    try {
        const std::string bytes = co_await client.Request(std::move(body), std::move(contentType), std::move(headers));
        // Headers can be read only after the await, which stores the response in the client.
        const std::string header = client.GetResponseHeader("JsonRPC-Code").value_or("");
        engine::Log::Info("rpcCode :" + header);
        std::int32_t code = 0;
        const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), code);
        // Only a header that is a number from end to end counts: "12" gives 12, while "12x", an
        // empty or a missing header gives 0.
        reply.code = error == std::errc() && end == header.data() + header.size() ? code : 0;
        reply.text = GetText(bytes);
        if (ShowLog)
            engine::Log::Debug("<color=red>" + LogMask::Json(reply.text) + "</color>");
    } catch (const HttpTransportError& failure) {
        engine::Log::Exception(failure, "AsyncJsonRPC " + endpoint);
        // A lost connection gives 400 and a 503 answer gives 503, both of which Client treats as
        // network errors; a failure with no status gives -1, which it does not.
        const std::int32_t code = failure.Kind() == engine::HttpFailure::Connection ? 400
                                  : failure.Status() != 0 ? static_cast<std::int32_t>(failure.Status())
                                                          : -1;
        reply.code = code;
        // The code goes into the text as well, because the processed Request passes on the text
        // alone.
        reply.text = MakeErrorResponseJson(code, failure.what());
    }
    co_return reply;
}

engine::Task<JsonRPCResult> AsyncJsonRPC::Request(std::string method, std::vector<engine::Value> values) {
    JsonRPCParam request{std::move(method), std::move(values)};
    const std::string endpoint = ServerConfig::Url();
    RawReply raw = co_await RawRequest(endpoint, request);
    // The result takes its code from the "code" member of the text; the header's code in raw.code
    // is not used here.
    JsonRPCResult result(std::move(raw.text));
    // RawRequest received its own copy, so the request is still whole for the processing, which
    // finishes before the caller gets the result.
    RPCResultProcesser::Process(&request, result);
    co_return result;
}

// Not a coroutine itself: the members are moved into the parameters of the call it returns, so the
// request may end with this function.
engine::Task<JsonRPCResult> AsyncJsonRPC::Request(PlaneRequest request) {
    return Request(std::move(request.Method), std::move(request.Params));
}

} // namespace Zarn
