#pragma once

#include "services/net/http_message.h"

namespace Zarn::Services {

class ServerContext;

/// The game server's frame. A request is an HTTP POST of {"method": text, "params": [...,
/// user id]}; the method is looked up among the registered handlers, which run inside one
/// transaction. The reply is a JSON object with "code", "errorMsg", "ServerTime" (Unix
/// milliseconds) and what the handler set, the changed profile keys among it; it is gzipped
/// when the client accepts that. A refused call rolls back; a malformed or unknown request gets
/// an HTTP error status with a JSON body and reaches no handler.
class GameService {
public:
    explicit GameService(ServerContext& server) : _server(server) {}

    HttpReply Handle(const HttpRequest& request);

private:
    HttpReply Call(const HttpRequest& request, const std::string& body);
    HttpReply Finish(const HttpRequest& request, int status, std::int32_t code, std::string text);

    ServerContext& _server;
};

} // namespace Zarn::Services
