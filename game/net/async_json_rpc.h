#pragma once

#include "engine/scene/task.h"
#include "game/net/json_rpc_param.h"
#include "game/net/json_rpc_result.h"

#include <string>
#include <utility>
#include <vector>

namespace Zarn {

struct PlaneRequest;

/// The game server's request client. `RawRequest` posts one envelope, {"method", "params"} with
/// the user id appended to the arguments, to an endpoint and turns every transport failure into
/// a reply text of its own (400 for no link, the HTTP status, or -1); `Request` is the processed
/// call that features use: the build region's endpoint, the reply parsed and applied to the
/// player's data before the caller sees it. A time-out (`EngineWebRequestClient::Timeout`) or a
/// missing endpoint fails the call instead.
class AsyncJsonRPC {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    struct RawReply {
        std::int32_t code = 0;
        std::string text;
    };

#ifdef NDEBUG
    static inline bool ShowLog = false;
#else
    static inline bool ShowLog = true;
#endif
    static inline bool UseGZip = true;

    /// The processed call: see the class comment.
    static engine::Task<JsonRPCResult> Request(std::string method, std::vector<engine::Value> values = {});
    /// A plane, equipment or character profile's request, sent the same way.
    static engine::Task<JsonRPCResult> Request(PlaneRequest request);

    static engine::Task<RawReply> RawRequest(std::string endpoint, JsonRPCParam request);
    /// The general HTTP call under `RawRequest`: the "JsonRPC-Code" header's code and the text.
    static engine::Task<RawReply> Request(std::string endpoint, std::string method, std::string body,
                                          std::string contentType, Headers headers);

    /// The envelope's JSON text: "method", then "params" with the user id (or null) appended.
    static std::string BuildBody(const JsonRPCParam& request);
    /// The headers every game-server request carries, in their order.
    static Headers BuildHeaders();
    static std::string MakeErrorResponseJson(std::int32_t code, const std::string& message);
    static std::string GetText(const std::string& bytes) { return bytes; }
};

} // namespace Zarn
