#pragma once

#include "engine/base/value.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Services {

class ServerContext;
class RealtimeService;

/// One command of a logged-in realtime client, and the reply being made for it ("i" and
/// "code" are added by the service).
struct RealtimeCommand {
    ServerContext& server;
    RealtimeService& service;
    const std::string& clientId;
    const engine::ValueDict& message;
    engine::ValueDict& reply;
};

/// The realtime channel's commands by name. Each feature registers its own from its own file,
/// as the game server's methods do; "login" belongs to the service itself.
class RealtimeCommands {
public:
    using Handler = std::function<void(RealtimeCommand&)>;

    static void Register(std::string name, Handler handler);
    static const Handler* Find(std::string_view name);
    /// Every registered name but "login", in order.
    static std::vector<std::string> Names();
};

/// Work that follows the server's clock rather than a request (a weekly calendar whose steps fall
/// due): run on the server's thread about once a second, between requests. Each feature registers
/// its own from its own file.
class RealtimeTicks {
public:
    using Tick = void (*)(ServerContext& server);
    static void Register(Tick tick);
    static void RunAll(ServerContext& server);
};

struct RealtimeTickEntry {
    explicit RealtimeTickEntry(RealtimeTicks::Tick tick) { RealtimeTicks::Register(tick); }
};

struct RealtimeCommandEntry {
    RealtimeCommandEntry(std::string name, RealtimeCommands::Handler handler) {
        RealtimeCommands::Register(std::move(name), std::move(handler));
    }
};

} // namespace Zarn::Services
