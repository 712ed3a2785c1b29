#pragma once

#include <string>

namespace Zarn::Services {

/// How cloudwing-server is started.
struct ServerOptions {
    static constexpr unsigned short kDefaultPort = 8588;
    static constexpr std::size_t kBodyLimit = 1 << 20;

    /// The address to listen on; loopback unless the owner says otherwise.
    std::string address = "127.0.0.1";
    unsigned short port = kDefaultPort;
    std::string dataFolder;
    /// The address clients reach the server by, for the links it hands out; empty means the
    /// listening address and port.
    std::string publicHost;
    /// The relay's port on the listening address; 0 takes a free one.
    unsigned short relayPort = 5055;
    /// The bare host that clients are sent to for battle rooms (with the relay's port); empty
    /// means the listening address. Apart from it so that a proxy in between can take its own.
    std::string relayHost;
};

} // namespace Zarn::Services
