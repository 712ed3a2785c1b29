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
};

} // namespace Zarn::Services
