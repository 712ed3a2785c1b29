#pragma once

#include "services/net/http_message.h"

namespace Zarn::Services {

class ServerContext;

/// The server-state service, at the root of the server: {"cmd": "GetServerState", ...} is
/// answered with "state" (each server and login service open, closed, or with a maintenance
/// window {"st", "et"} in Unix seconds), "url" (the game server's endpoint per region) and, when
/// the owner has put a script chunk in the data folder, "lua" with its Ed25519 signature
/// "luaSign" (hex, over the chunk's bytes). Everything is open unless the owner's state file
/// says otherwise; the file is read at every request, so that maintenance can be switched on
/// while the server runs.
class StateService {
public:
    explicit StateService(ServerContext& server) : _server(server) {}

    HttpReply Handle(const HttpRequest& request);

private:
    ServerContext& _server;
};

} // namespace Zarn::Services
