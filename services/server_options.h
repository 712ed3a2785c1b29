#pragma once

#include <cstddef>
#include <string>

namespace Zarn::Services {

/// How cloudwing-server is started.
struct ServerOptions {
    static constexpr unsigned short kDefaultPort = 8588;
    static constexpr std::size_t kBodyLimit = 1 << 20;
    // A game holds a few HTTP connections and one realtime link; a few clients on one machine, or
    // behind one router, stay far below this.
    static constexpr std::size_t kConnectionsPerAddress = 256;
    // Sixty-four bodies at the limit at once; the game's own requests are a few kilobytes.
    static constexpr std::size_t kBodyMemory = 64 << 20;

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
    /// The connections one peer address may hold open at once.
    std::size_t connectionsPerAddress = kConnectionsPerAddress;
    /// The memory that the request bodies being read may hold, all together.
    std::size_t bodyMemory = kBodyMemory;
    /// Whether a new account meets the hangar guides after its first battle; off, it starts with
    /// them behind it, for test accounts that are about something else.
    bool guidedAccounts = true;
};

} // namespace Zarn::Services
